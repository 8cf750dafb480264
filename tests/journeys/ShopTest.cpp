/*
 * Walks through the shop: the emporium, the boxes on sale and owned, and the purchase of gold.
 * Most tests set up the server's player, bend a reply where needed, tap through the screen and
 * compare the result with the server's record or the client's model. Replies are bent before the
 * tap or the opening that asks for them. Two tests without a screen check how boxes are split into
 * cells and how an amount is read from a title.
 */
#include <limits>

#include "base/numbers.h"
#include "data/protocol.h"
#include "scenes/tasks/shop/BoxPage.h"
#include "scenes/tasks/shop/SceneBox.h"
#include "scenes/tasks/shop/ScenePrepaid.h"
#include "standin/areas/tasks/BoxesArea.h"
#include "support/Journey.h"

namespace kingdoms {
namespace {

using namespace protocol;
using ShopJourney = Journey;

TEST_F(ShopJourney, TheEmporiumListsWhatTheArmoryAllows) {
    startInCity(40);
    // The same item comes twice, first with its numbers as text. The later row wins, so 1209 has 1
    // left and not 4.
    replaceNext(S_EQUIP_EMPORIUM, {{"emporiumInfos", Value::array({{{"id", "1209"}, {"remainNum", "4"}},
                                                                   {{"id", 1209}, {"remainNum", "1"}}})},
                                   {"countWarehouse", 7}});
    tap("city_menu_shop");
    picture("EmporiumPage");
    std::vector<int> listed;
    for (const Value& row : model[S_EQUIP_EMPORIUM]["emporiumInfos"].items())
        listed.push_back(row["id"].asInt());
    // The reply names only 1209. The other items come from the client's own table and keep their
    // full stock.
    EXPECT_THAT(listed, testing::ElementsAre(1208, 1209, 1210, 1211, 1216));
    EXPECT_EQ(tables.emporiums.find(1208)->remainNum, tables.emporiums.find(1208)->maxNum);
    EXPECT_EQ(tables.emporiums.find(1209)->remainNum, 1);
    EXPECT_EQ(model.getUserExtend()["countWarehouse"].asInt(), 7);
}

TEST_F(ShopJourney, ANoviceIsToldWhenTheArmoryOpensWithinTheScreen) {
    startInCity(1);
    open<SceneBox>();
    picture("EmporiumPage-novice");
    const Node* notice = find(_("gear_stockNotice5"));
    ASSERT_TRUE(notice);
    EXPECT_LE(notice->contentBounds().right(), kContentWidth);
}

TEST_F(ShopJourney, AnEmporiumPurchaseLowersTheStockByOne) {
    // Taken as a number before the purchase, since the player's record changes with it.
    const int gold = startInCity(20).user.goldCoin;
    const data::EmporiumItem& sword = *tables.emporiums.find(1208);
    const std::string oneLess = _("gear_limited", {{"remianNum", sword.maxNum - 1}});
    tap("city_menu_shop");
    tap(data::gearIcon(1208));
    tap("button_buy");
    expectRequest(C_EQUIP_EMPORIUM_BUY, {{"id", 1208}});
    EXPECT_TRUE(shows(oneLess));
    tapAt({5, 5});
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneBox");
    EXPECT_TRUE(shows(std::to_string(gold - sword.price)));

    // Opening the shop again asks the server for the stock, so a count lowered only on the client
    // would show here.
    open<SceneBox>();
    tap(data::gearIcon(1208));
    EXPECT_TRUE(shows(oneLess)) << "as the server counts it";
}

TEST_F(ShopJourney, OnASlowLinkEveryReplyCounts) {
    startInCity(12);
    // Buys through the model and not through the screen, as the purchase is not what is tested.
    model.get(C_BOX_BUY, {{"treasureboxid", standin::BoxesArea::kindId(1)}, {"num", 3}});
    open<SceneBox>(SceneBox::Tab::Boxes, SceneBox::Shelf::Owned);
    // Three taps go out before a reply is in. The last one, shelf1, decides what is shown,
    // whatever the replies to the others bring.
    whileLagging([this] {
        for (const char* shelf : {"shelf1", "shelf2", "shelf1"}) tap(shelf);
    });
    EXPECT_TRUE(shows("image/gear/priceBg.png")) << "the boxes on sale";

    tap("shelf2");
    tap("image/treasure/1.jpg");
    whileLagging([this] {
        tap("user_box_open");
        tap("user_box_open");
    });
    // Three boxes less two opened leave one, so neither of the two late replies may be lost.
    EXPECT_TRUE(shows(_("box_now_number") + "1"));
}

TEST_F(ShopJourney, NoBoxIsOpenedPastTheLastOfItsCell) {
    startInCity(12);
    model.get(C_BOX_BUY, {{"treasureboxid", standin::BoxesArea::kindId(1)}, {"num", 2}});
    open<SceneBox>(SceneBox::Tab::Boxes, SceneBox::Shelf::Owned);
    tap("image/treasure/1.jpg");
    // From here on only the requests caused by the three taps are counted.
    forgetRequests();
    whileLagging([this] {
        for (int taps = 0; taps < 3; ++taps) tap("user_box_open");
        // The button has to go off by the client's own count, since no reply has come yet: two
        // boxes allow two requests, and the third tap sends none.
        EXPECT_FALSE(isEnabled("user_box_open"));
    });
    EXPECT_EQ(allSent(C_BOX_OPEN).size(), 2U);
    EXPECT_EQ(allSent(C_BOX_GET_USER).size(), 1U) << "the shop is opened once";
    EXPECT_EQ(screenName(), "SceneBox");
}

TEST_F(ShopJourney, TwoLimitedBoxesAreBoughtAndOpened) {
    const standin::Player& player = startInCity(12);
    open<SceneBox>(SceneBox::Tab::Boxes);
    picture("SceneBox");
    tap("image/treasure/2.jpg");
    tap("button_buy");
    // The count starts at none, so buying before the slider is moved brings an error.
    acceptDialog("box_buy_num_err");

    const Point thumb = centerOf("image/treasure/pointer.png");
    // 48 to the right sets the slider to two boxes.
    drag(thumb, thumb + Point{48, 0});
    picture("SceneStoreBoxDetail");
    tap("button_buy");
    expectRequest(C_BOX_BUY, {{"treasureboxid", standin::BoxesArea::kindId(2)}, {"num", 2}});
    EXPECT_TRUE(waitFor("box_buy_ok"));
    tapAt({5, 5});
    EXPECT_TRUE(shows("8"));

    tap("shelf2");
    picture("BoxPage");
    tap("image/treasure/2.jpg");
    picture("SceneUserBoxDetail");
    tap("user_box_open");
    expectRequest(C_BOX_OPEN, {{"id", standin::BoxesArea::recordId(2)}});
    wait(500);
    picture("SceneUserBoxDetail-opened");
    EXPECT_TRUE(shows(std::to_string(player.user.currSilver)));
    // The yield reaches the client in the reply and again in the pushed figures; adding both would
    // leave more silver than the server holds.
    EXPECT_EQ(model.getUser()["currSilver"].asInt(), player.user.currSilver) << "counted once";
    tapAt({5, 5});
    tap("user_box_open");
    // The last box of the cell is gone, so the view closes by itself and the shelf no longer shows
    // it.
    EXPECT_EQ(screenName(), "SceneBox");
    EXPECT_FALSE(shows("image/treasure/2.jpg"));
}

TEST_F(ShopJourney, AYieldIsAddedAsSentAndAnAbsurdOneStaysANumber) {
    startInCity(12);
    model.get(C_BOX_BUY, {{"treasureboxid", standin::BoxesArea::kindId(1)}, {"num", 3}});
    open<SceneBox>(SceneBox::Tab::Boxes, SceneBox::Shelf::Owned);
    tap("image/treasure/1.jpg");
    const auto yield = [](int type, const Value& num) {
        return Value{{"items", Value::array({{{"type", type}, {"num", num}, {"message", "ทอง"}}})}};
    };
    // The stand-in pushes the figures of its own yield, which would write over the one sent.
    const auto openWith = [&](const Value& reply) {
        // The id of a reply is that of its request plus one.
        replaceNext(C_BOX_OPEN + 1, reply);
        dropNext(S_USER_UPDATA);
        tap("user_box_open");
        wait(500);
    };
    const double gold = model.getUser()["goldCoin"].asNumber();
    // Type 7 adds to the gold, and the half must survive: the sum is not cut to a whole number.
    openWith(yield(7, 2.5));
    EXPECT_EQ(model.getUser()["goldCoin"].asNumber(), gold + 2.5);
    EXPECT_TRUE(shows(formatNumber(gold + 2.5)));
    tapAt({5, 5});

    model.getUser().set("currSilver", 1e308);
    // 1e308 twice is more than a double can hold and would become infinity; the sum has to stop at
    // the largest finite value. The number is sent as text, which must count as well.
    openWith(yield(2, "1e308"));
    EXPECT_EQ(model.getUser()["currSilver"].asNumber(), std::numeric_limits<double>::max());
}

TEST_F(ShopJourney, ABoxPriceIsTakenAsSent) {
    startInCity(12);
    // The tab and its first shelf ask for the boxes each.
    for (int i = 0; i < 2; ++i) {
        rewriteNext(S_BOX_GET_ALL, [](const Value& reply) {
            for (const Value& box : reply["treasureboxInfos"].items()) box.set("price", 2.5);
        });
    }
    open<SceneBox>(SceneBox::Tab::Boxes);
    tap("image/treasure/2.jpg");
    const Point thumb = centerOf("image/treasure/pointer.png");
    drag(thumb, thumb + Point{48, 0});
    // The total is 2 × 2.5 = 5. A price cut to 2 would give 4.
    EXPECT_TRUE(shows("2") && shows("5")) << "two boxes at 2.5";
}

TEST_F(ShopJourney, ABoxSoldOutBelowZeroSellsNone) {
    startInCity(12);
    for (int i = 0; i < 2; ++i) {
        rewriteNext(S_BOX_GET_ALL, [](const Value& reply) {
            for (const Value& box : reply["treasureboxInfos"].items()) {
                box.set("limitType", 2);
                // A stock below zero must count as none: taken as it is, it could turn the
                // slider's range around.
                box.set("remainNum", -3);
            }
        });
    }
    open<SceneBox>(SceneBox::Tab::Boxes);
    tap("image/treasure/2.jpg");
    const Point thumb = centerOf("image/treasure/pointer.png");
    // Far further than the 48 that pick two boxes elsewhere, and still the count stays at none.
    drag(thumb, thumb + Point{300, 0});
    tap("button_buy");
    acceptDialog("box_buy_num_err");
    expectNoRequest(C_BOX_BUY);
}

TEST_F(ShopJourney, APictureNameCannotLeaveItsFolder) {
    startInCity(12);
    // The name climbs out of the folder of the box pictures, so the path it leads to must not turn
    // up in what the screen shows.
    rewriteNext(S_BOX_GET_ALL,
                [](const Value& reply) { reply["treasureboxInfos"].at(0).set("picId", "../city/bg"); });
    open<SceneBox>(SceneBox::Tab::Boxes);
    EXPECT_THAT(describe(), testing::Not(testing::HasSubstr("city/bg")));
}

TEST(BoxStacks, AreSplitIntoCellsOf999) {
    // The full cells that come before the last one once the limit of a hundred is reached.
    const std::vector<std::string> ninetyNine(99, "999");
    const auto capped = [&](const std::string& rest) {
        std::vector<std::string> cells = ninetyNine;
        cells.push_back(rest);
        return cells;
    };
    // Nothing and a negative count still make one cell. 2500 is 999 + 999 + 502. One more than
    // 99900 leaves 99901 - 98901 = 1000 for the last cell, which alone may pass 999.
    const std::pair<double, std::vector<std::string>> cases[] = {
        {0, {"0"}},
        {-5, {"-5"}},
        {999, {"999"}},
        {1000, {"999", "1"}},
        {2500, {"999", "999", "502"}},
        {100 * 999, capped("999")},
        // No more cells than a hundred, the rest in the last one: a hostile count builds no millions.
        {100 * 999 + 1, capped("1000")},
        {4e12, capped(std::to_string(std::int64_t{4'000'000'000'000} - 99 * 999))}};
    for (const auto& [owned, expected] : cases) {
        std::vector<std::string> cells;
        for (const Value& cell : BoxPage::splitStacks(Value::array({{{"num", owned}}})))
            cells.push_back(cell["num"].asText());
        EXPECT_EQ(cells, expected) << owned;
    }
}

TEST(PrepaidProducts, ShowTheFirstRunOfDigitsOfTheirTitle) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1250", "1250"}, {"1250 gold", "1250"}, {"gold 50, 10 free", "50"}, {"gold", ""}, {"", ""}};
    for (const auto& [title, amount] : cases) EXPECT_EQ(ScenePrepaid::goldAmount(title), amount) << title;
}

TEST_F(ShopJourney, APurchaseOfGoldIsCreditedAndConfirmed) {
    const int gold = startInCity(12).user.goldCoin;
    open<ScenePrepaid>();
    picture("ScenePrepaid");
    EXPECT_TRUE(shows("×1250"));
    tap("$19.99");
    // Tapped while the first purchase is still open, so it must not reach the store: only one
    // product is requested.
    tap("$0.99");
    EXPECT_THAT(device.appStore().requested, testing::ElementsAre("1200005"));

    // The store's answer is made by hand. Until it comes the gold is not credited; then it rises
    // by the 1250 of the product.
    device.appStore().report({platform::Transaction::State::Purchased, "t1", "1200005", "receipt"});
    waitFor("prepaid_result_success");
    EXPECT_TRUE(shows(std::to_string(gold + 1250)));
    tapAt({5, 5});
    picture("WindowPrepaidSuccess");
    acceptDialog("prepaid_result_success");
    EXPECT_FALSE(shows("prepaid_result_success"));
}

}  // namespace
}  // namespace kingdoms
