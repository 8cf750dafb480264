/*
 * Plays through the zones of a city, the panel of a player's city and the silver mines, against a
 * simulated world that the tests can read and change. Most tests set a state on the simulated
 * player or in the client's model, tap through the screens, then compare the requests sent with
 * what is shown. Two copies of the user are in play: changes to Player are made on the world's
 * side, changes to model on the client's side, and several tests let them differ on purpose.
 * Replies are rewritten or refused before the tap that asks for them.
 */
#include "scenes/world/SceneArea.h"
#include "scenes/world/SceneSilver.h"
#include "standin/alliances.h"
#include "standin/areas/CityArea.h"
#include "standin/rules.h"
#include "support/WorldJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::Player;

class CityAreaJourney : public WorldJourney {
protected:
    /// Opens the panel of a player's city through its zone.
    void visit(const Player& owner) {
        open<SceneArea>(standin::zoneOf(owner.user.position), owner.user.cityId);
        // Zones hold 16 places, numbered from 1, while positions run on through the city. Position
        // 16 gives place16, and position 17 gives (17 - 1) % 16 + 1 = 1, so place1 of the next
        // zone.
        tapOnMap("place" + std::to_string((owner.user.position - 1) % 16 + 1));
        ASSERT_EQ(screenName(), "SceneAreaCity");
    }

    /// The weakest simulated player of a world city.
    Player& residentOf(int cityId) {
        // The first match is taken, so "weakest" rests on the order of simulatedPlayers(). The
        // city must have a simulated player, as the result is dereferenced at once. The vector
        // holds pointers, so the returned reference outlives it.
        const std::vector<Player*> players = world().simulatedPlayers();
        return **std::ranges::find(players, cityId, [](const Player* player) { return player->user.cityId; });
    }

    // Goes right after the step that starts the battle, as it expects the battle on screen. Where
    // the player lands after the OK differs by kind of battle, so the callers check that.
    void watchBattle() {
        EXPECT_EQ(screenName(), "SceneSinglePVE");
        skipBattle();
        tapOk();
    }

    // Needs the zone prompt open, since it fills the first field on screen.
    void goToZone(std::string_view text) {
        fill(0, text);
        tapOk();
    }

    // Starts the order cooldown on the world's side and waits a moment before the test goes on.
    // The id returned is the one the speed-up requests must carry.
    int startResting(Player& player) {
        standin::Cooldown& order = player.cooldown(data::COOLDOWN_ORDER);
        world().startCooldown(order, 600);
        wait(200);
        return order.id;
    }
};

TEST_F(CityAreaJourney, ManagesTheOwnCity) {
    Player& player = startInCity(39);
    tap("city_menu_area");
    expectRequest(C_CITY, {{"cityId", 102}, {"zoneId", 6}});
    EXPECT_TRUE(shows("ownerMarker") && shows("6/7"));
    picture("SceneArea");
    visit(player);
    expectRequest(C_CITY_INFO, {{"userId", player.id()}});
    EXPECT_FALSE(shows("protection"));
    EXPECT_TRUE(fields().empty());

    tap("smallIconButton");
    fill(0, "เมืองนี้ต้อนรับพ่อค้าจากทุกแคว้น แต่ผู้ใดถืออาวุธมาจะไม่ได้กลับไป");
    // This text is answered with exception_616002 and is not kept, so the edit is begun again from
    // the button with one that is accepted.
    key(platform::Key::Enter);
    settle();
    acceptDialog("exception_616002");
    tap("smallIconButton");
    fill(0, "สันติภาพจงมีแด่ทุกแคว้น");
    picture("SceneAreaCity-editing");
    key(platform::Key::Enter);
    settle();
    expectRequest(C_CITY_CHANGE_MSG, {{"message", "สันติภาพจงมีแด่ทุกแคว้น"}});
    EXPECT_TRUE(fields().empty() && shows("สันติภาพจงมีแด่ทุกแคว้น"));

    tap("button_immunity");
    acceptDialog(_("city_area_immunity_confirm_0", {{"gold", 100}}));
    expectRequest(C_CITY_IMMUNITY, {{"cityId", 102}, {"zoneId", 6}});
    // Waiting for a reading five seconds short of eight hours shows that the countdown runs and is
    // not just drawn once.
    EXPECT_TRUE(waitFor("7:59:55"));
    picture("SceneAreaCity-own");

    tap("button_sujects", 0);
    EXPECT_EQ(screenName(), "CityHallUI");
    tap("returnButton");
    EXPECT_TRUE(screenName() == "SceneAreaCity" && shows("protection"));
    tap("button_enter");
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(CityAreaJourney, PricesProtectionByHowOftenItWasBought) {
    // One sale: how often protection was bought before, the price asked, the number of the
    // question's wording, and whether a purse that is too small keeps the question from being
    // asked.
    struct Case {
        int times, price, wording;
        bool checksGold;
    };
    Player& player = startInCity(39);
    // The rows with id 13 give way to a single one for number 2. The second purchase (times 1)
    // therefore costs the 70 listed here, while the other cases expect prices that no row of the
    // list gives.
    std::erase_if(model.consume_statics, [](const data::PriceRow& row) { return row.id == 13; });
    model.consume_statics.push_back({.id = 13, .number = 2, .price = 70});
    visit(player);
    for (const Case& sale :
         {Case{0, 100, 0, false}, {1, 70, 1, true}, {2, 400, 2, true}, {9, 100, 3, false}}) {
        const std::string question =
            _("city_area_immunity_confirm_" + std::to_string(sale.wording), {{"gold", sale.price}});
        for (const int gold : {sale.price, 1}) {
            // Both values are set anew in each round, so nothing left from the dialog before
            // carries over.
            player.extend.protectTimes = sale.times;
            player.user.goldCoin = gold;
            wait(200);
            tap("button_immunity");
            // With the full price in the purse the question appears in each case. With 1 gold it
            // appears only where checksGold is false: after 0 purchases it is still asked at 100,
            // after 1 purchase it is not asked at 70.
            EXPECT_EQ(shows(question), gold > 1 || !sale.checksGold) << sale.times;
            // Closes whichever dialog came up, by its cancel button if it has one.
            shows("image/button/cancelButton.png") ? tapCancel() : tapOk();
        }
    }
}

TEST_F(CityAreaJourney, TheOwnPanelWorksWithoutTheOwnersInfo) {
    Player& player = startInCity(39);
    // The time is read when the reply is rewritten, not when this is set up, so the protection
    // ends in the very second the panel learns of it.
    rewriteNext(S_CITY_INFO,
                [&](const Value& reply) { reply.set("protectTime", client.utils.getCurrTime()); });
    visit(player);
    EXPECT_FALSE(shows("protection")) << "a protection that ends this second is not shown";

    // The panel opens without the owner's info. Editing the message and buying protection are then
    // tried on it, since both could lean on data that did not arrive.
    refuseNext(S_CITY_INFO, 1);
    visit(player);
    acceptDialog("exception_626001");
    tap("smallIconButton");
    fill(0, "hello");
    key(platform::Key::Enter);
    settle();
    tap("button_immunity");
    tapOk();
    // The purchase must reach the client's cached user object even though the panel had no info of
    // its own to update.
    EXPECT_EQ(model.getUserObject()["protectTime"], Value(player.protectTime));
}

TEST_F(CityAreaJourney, PagesAndJumpsBetweenZones) {
    startInCity(25);
    tap("city_menu_area");
    tap("addPageButton1");
    expectRequest(C_CITY, {{"cityId", 101}, {"zoneId", 8}});
    EXPECT_TRUE(shows("8/8") && !isEnabled("addPageButton1"));

    tap("battlefieldButton2");
    picture("SceneAreaCityDistrict");
    forgetRequests();
    // Text that is not a whole number closes the field and raises a dialog. Once that is accepted
    // the field is back for the next try.
    for (const char* nonsense : {"abc", "2.5"}) {
        goToZone(nonsense);
        EXPECT_TRUE(fields().empty());
        acceptDialog("city_area_go_invalid");
    }
    // Whole numbers out of range are pulled to the nearest zone instead: 99999999999, too large
    // for 32 bits as well, becomes 8, and 0 becomes 1. The prompt stays open with the corrected
    // number and no request goes out.
    goToZone("99999999999");
    EXPECT_EQ(fields().at(0)->text(), "8");
    goToZone("0");
    EXPECT_EQ(fields().at(0)->text(), "1");
    EXPECT_THAT(sentOps(), testing::IsEmpty());
    goToZone("6");
    expectRequest(C_CITY_SILVERORE, {{"cityId", 101}, {"zoneId", 6}});
    EXPECT_FALSE(findAnywhere("image/silver/silvers5.png")) << "only zone 1 shows the rich mines";

    // addPageButton1 pages up and addPageButton2 down. From zone 6 to 7 the screen changes from
    // SceneSilver to SceneArea, and two pages down to zone 5 it changes back, so paging has to
    // switch scenes along the way.
    tap("addPageButton1");
    EXPECT_TRUE(screenName() == "SceneArea" && shows("7/8"));
    tap("addPageButton2");
    tap("addPageButton2");
    EXPECT_TRUE(screenName() == "SceneSilver" && shows("5/8"));

    refuseNext(S_CITY, 1);
    tap("battlefieldButton3");
    acceptDialog("exception_602001");
    tap("battlefieldButton2");
    EXPECT_TRUE(shows(_("city_area_go_desc", {{"zoneNum", 7}})));
    tapCancel();

    // A city that claims to have no zones is shown as zone 1 of 1, with paging down disabled.
    rewriteField(S_CITY, "", "zoneNum", 0);
    open<SceneArea>(std::nullopt, 2);
    EXPECT_TRUE(shows("1/1"));
    EXPECT_FALSE(shows("battlefieldButton3") || isEnabled("addPageButton2"));
    picture("SceneArea-neutral");
}

TEST_F(CityAreaJourney, TradesWithAndConquersACountryman) {
    Player& player = startInCity(40);
    player.user.nobilityId = 41;
    Player& neighbour = residentOf(102);
    visit(neighbour);
    picture("SceneAreaCity");
    // Read before the trade, so that the sum in the pop-up can be checked against what the purse
    // really gained.
    const int silver = player.user.currSilver;
    tap("button_trade");
    expectRequest(C_TRADE_SENDTRADE, {{"toUserId", neighbour.id()}});
    EXPECT_GT(player.user.currSilver, silver);
    EXPECT_TRUE(waitFor(
        _("city_area_trade_pop", {{"name", neighbour.user.name}, {"num", player.user.currSilver - silver}})));
    wait(600);
    picture("SceneAreaCity-trade");
    skip(6000, 100);
    // The whole reply is replaced, so the pop-up must take its name and sums from the reply and
    // not from the neighbour on the panel. With contributeSilver in it, the alliance wording is
    // expected, with 900 and 90.
    replaceNext(
        S_TRADE_SENDTRADE,
        {{"user", {{"name", "ดาวทอง"}}}, {"userCaravan", {{"silver", 900}}}, {"contributeSilver", 90}});
    tap("button_trade");
    EXPECT_TRUE(
        waitFor(_("city_area_trade_alliance_pop", {{"name", "ดาวทอง"}, {"num1", 900}, {"num2", 90}})));
    skip(6000, 100);

    // Strong heroes make sure the battle is won, as the lordship checked below depends on it.
    for (standin::Hero& hero : player.heroes) hero.level = 100;
    tap("button_conquer");
    expectRequest(C_CITY_CONQUER, {{"userId", neighbour.id()}, {"cityId", 102}});
    watchBattle();
    EXPECT_EQ(screenName(), "SceneAreaCity");
    EXPECT_EQ(world().area<standin::CityArea>().lordOf(neighbour), &player);
    EXPECT_EQ(findAll("town").size(), 1U) << "its new overlord";

    rewriteNext(S_CITY_INFO, [](const Value& reply) {
        reply.set("laird", "");
        // Six subjects are one more than a row holds, so the count also proves that a second row
        // is laid out.
        reply.set("subjects", Value::array({1, 2, 3, 4, 5, 6}));
    });
    visit(neighbour);
    EXPECT_EQ(count("town"), 6) << "every subject in sight, five to a row";

    visit(residentOf(101));
    EXPECT_FALSE(isEnabled("button_trade")) << "a small city has no market";
}

TEST_F(CityAreaJourney, AttacksAForeigner) {
    Player& player = startInCity(39);
    visit(residentOf(201));
    EXPECT_FALSE(isEnabled("button_attack")) << "ten levels below";

    Player& enemy = residentOf(202);
    // Changes the first user of the zone's reply, which must be the enemy visited next. The hatred
    // table's ids run one above the level sent: level 4 is named by row 5.
    rewriteNext(S_CITY, [](const Value& reply) { reply["users"].at(0).set("enmityLevel", 4); });
    visit(enemy);
    const auto* name = find(enemy.user.name + " Lv." + std::to_string(enemy.level()));
    EXPECT_EQ(dynamic_cast<const Text*>(name)->style().color, LibUI::redColor);
    EXPECT_TRUE(shows(_("city_area_hatred", {{"name", tables.hatredTypes.find(5)->name}})));
    picture("SceneAreaCity-foreign");

    // Three hurdles are set up at once: the player's own protection, an empty mobility and a
    // running order cooldown. The protection is set in the client's copy alone. Each is met in
    // turn by the attacks below, and the last attack goes through.
    model.getUserObject().set("protectTime", world().now() + 3600);
    player.user.currMobility = 0;
    const int orderId = startResting(player);
    // The warning about losing protection comes up at each try, because the protection is kept
    // until an attack is really carried out.
    const auto attack = [&] {
        tap("button_attack");
        acceptDialog("protectTime_type");
        expectRequest(C_CITY_ATTACK, {{"userId", enemy.id()}});
    };
    const Value userTimes = model.getUserObject()["userTimes"];
    // Takes the order's row from the client while the world still counts the cooldown. With no row
    // there is no id to ask a price for, so no request may follow. The rows are put back
    // afterwards and the same attack then asks with the id.
    model.getUserObject().set("userTimes", Value::array());
    attack();
    settle();
    EXPECT_FALSE(shows("exception_618005")) << "a running order cooldown is never an error, row or not";
    expectNoRequest(C_MAINCITY_ENDCD_COSTS);
    model.getUserObject().set("userTimes", userTimes);
    attack();
    expectRequest(C_MAINCITY_ENDCD_COSTS, {{"id", orderId}});
    tapOk();
    expectRequest(C_MAINCITY_ENDCD, {{"id", orderId}});
    // The cooldown is gone now, so the empty mobility is the next thing in the way.
    attack();
    acceptDialog(_("user_buy_mobility_confirm2", {{"gold", model[S_MAINCITY_BUILDINGS]["buyMobilityGold"]}}));
    expectRequest(C_MAINCITY_BUYMOBILITY);
    attack();
    EXPECT_FALSE(model.getUserObject().has("protectTime"));
    // Clears what was sent so far, so that the C_CITY expected below is the reload of the zone
    // after the battle.
    forgetRequests();
    watchBattle();
    EXPECT_EQ(screenName(), "SceneArea");
    expectRequest(C_CITY, {{"cityId", 202}, {"zoneId", 6}});
    picture("SceneArea-foreign");
}

TEST_F(CityAreaJourney, OccupiesAndAbandonsASilverMine) {
    Player& player = startInCity(30);
    tap("city_menu_area");
    tap("battlefieldButton3");
    expectRequest(C_CITY_SILVERORE, {{"cityId", 101}, {"zoneId", 1}});
    EXPECT_TRUE(shows("image/silver/silvers5.png") && !isEnabled("addPageButton2"));
    picture("SceneSilver");
    tapOnMap("mine15");
    EXPECT_TRUE(shows("silver_Npc") && shows("silver_Session") && shows("silver_Alliance"));
    EXPECT_FALSE(shows("–") || shows("-")) << "no time and no alliance leave their rows empty";
    picture("SilverMine");

    player.user.currMobility = 0;
    const int orderId = startResting(player);
    // Occupying takes three taps here. The first two each stop at a prompt, the second of which
    // ends the order cooldown, and the third sends the attack.
    tap("silver_occupy");
    expectNoRequest(C_CITY_ATTACK_SILVERORE);
    tapOk();
    tap("silver_occupy");
    tapOk();
    expectRequest(C_MAINCITY_ENDCD, {{"id", orderId}});
    tap("silver_occupy");
    expectRequest(C_CITY_ATTACK_SILVERORE, {{"position", 15}, {"zoneId", 1}});
    watchBattle();

    const std::string holder = player.user.name + " Lv.30";
    EXPECT_TRUE(findAnywhere(holder));
    tapOnMap("mine15");
    // The mine is held for four hours. The label may still read 04:00:00 or already have dropped
    // to 03:59, depending on the moment it is read, so both pass.
    EXPECT_TRUE(shows(holder) && (showsPart("03:59:") || shows("04:00:00")));
    picture("SilverMine-own");
    tap("silver_abandon");
    acceptDialog("silver_askedAbandon");
    // This request calls its city "city", where C_CITY_SILVERORE calls it "cityId".
    expectRequest(C_CITY_GIVEUP_SILVERORE, {{"city", 101}, {"position", 15}, {"zoneId", 1}});
    EXPECT_TRUE(screenName() == "SceneSilver" && !findAnywhere(holder));

    tapOnMap("mine15");
    // The client loses its cooldown rows while the order from the last battle still rests in the
    // world. Unlike the attack on a city, occupying a mine then asks for the speed-up price even
    // without a row.
    model.getUserObject().set("userTimes", Value::array());
    // An occupation was already requested above, and it must not stand in for the one expected
    // now.
    forgetRequests();
    tap("silver_occupy");
    expectRequest(C_CITY_ATTACK_SILVERORE, {{"position", 15}, {"zoneId", 1}});
    EXPECT_FALSE(shows("exception_610004")) << "the order cooldown is answered by its speed-up alone";
    expectRequest(C_MAINCITY_ENDCD_COSTS);  // with the order row's id, of which there is none
}

TEST_F(CityAreaJourney, AMineIsHeldUntilItsTimeRunsOut) {
    Player& player = startInCity(30);
    open<SceneSilver>(101);
    tapOnMap("mine15");
    tap("silver_occupy");
    watchBattle();
    const std::string holder = player.user.name + " Lv.30";
    EXPECT_TRUE(findAnywhere(holder));

    const int silver = player.user.currSilver;
    // 4 * 3600 * 1000 is 14,400,000 ms, the four hours the mine's panel counts down from. The
    // scene is opened again afterwards so that it shows the mine as it is by then.
    skip(4 * 3600 * 1000, 20'000);
    open<SceneSilver>(101);
    EXPECT_FALSE(findAnywhere(holder));
    EXPECT_GT(player.user.currSilver, silver);
}

TEST_F(CityAreaJourney, ShowsTheGuideOfEachMarker) {
    // One marker and the guide it must bring up. isKept marks those that stay in model.newbie
    // while their guide shows; the others are blank by the time it is up.
    struct Case {
        const char* marker;
        int sequence;
        bool isKept;
    };
    startInCity(25);
    for (const Case& stop : {Case{"level3", 43, false},
                             {"level5", 46, true},
                             {"move10", 51, false},
                             {"move20", 56, true},
                             {"conquer2", 81, false},
                             {"move60", 73, false},
                             {"repute38000", 78, false}}) {
        model.newbie = stop.marker;
        open<SceneArea>();
        EXPECT_TRUE(showsGuide(stop.sequence)) << stop.marker;
        EXPECT_EQ(model.newbie, stop.isKept ? stop.marker : "");
        if (!stop.isKept) continue;
        // A kept marker has a second step: after the text, a frame points to a button, and tapping
        // it leads back to the city.
        passGuide();
        tapGuideFrame();
        EXPECT_EQ(screenName(), "SceneMain");
    }

    // The silver guide begins on a zone without players, where nothing may show, and comes up one
    // page down. Following it to the end returns to the city and moves the marker on to "world".
    model.newbie = "silver";
    open<SceneArea>(8);
    EXPECT_FALSE(shows("guide")) << "an empty zone shows none";
    tap("addPageButton2");
    waitFor("guideFrame");
    picture("SceneArea-guide");
    tapGuideFrame();
    EXPECT_TRUE(showsGuide(62));
    passGuide();
    passGuide();
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_EQ(model.newbie, "world");
}

}  // namespace
}  // namespace kingdoms
