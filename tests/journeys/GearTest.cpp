/*
 * Takes gear through its screens: worn and taken off by a hero, strengthened, downgraded, sold,
 * scouted for, bought in the armory or emporium and collected into a warehouse that may be full. A
 * test seeds the server's player, opens a page and taps, then compares the request, the player's
 * record and the text on screen. Replies to be rewritten, replaced, refused or dropped must be
 * arranged before the tap or page that asks for them, since each arrangement serves the next such
 * reply. Player references point into the server's state, so they show its changes at once.
 */
#include "scenes/heroes/gear/GearLook.h"
#include "support/HeroesJourney.h"
#include "ui/kit/IconLabel.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::Player;

class GearJourney : public HeroesJourney {
protected:
    // Builds the warehouse text through the same translation key as the page, so a test can look
    // for the exact count and size, such as 33 held of 37.
    std::string filling(int held, int size) const {
        return _("gear_inventory", {{"countWarehouse", held}, {"warehouseSize", size}});
    }

    /// Touches the middle of each frame that the guide shows, until it frames something in the city again.
    void followGuideBackToTheCity() {
        for (int touch = 1; touch <= 8; ++touch) {
            ASSERT_TRUE(waitFor("guideFrame", 2000));
            tap("guideFrame");
            settle();
            wait(3000);  // a tip rolls up
            // Checked after the touch and not before: the walk starts in the city, so a check at
            // the top would return without touching anything.
            if (screenName() == "SceneMain") return;
        }
        FAIL() << "stuck on " << screenName();
    }

    /// The icons of the gear that nobody wears, in the grid's order.
    std::vector<std::string> spareIcons() const {
        std::vector<std::string> icons;
        for (Node* cell : findAll("spareCell")) {
            // The icon is a cell's second child. A cell with anything else there gives a null cast
            // and adds nothing to the list.
            if (const auto* icon = dynamic_cast<Image*>(cell->asGroup()->child(1)))
                icons.push_back(icon->path());
        }
        return icons;
    }

    /// Has the next own-gear list report that level of magic.
    void setMagic(const Value& value) {
        // The value is captured by copy because the reply arrives after setMagic has returned,
        // when its parameter may be gone.
        rewriteNext(S_EQUIP_LIST, [value](const Value& reply) { reply["magic"].set("value", value); });
    }
};

TEST_F(GearJourney, TheTutorialLeadsThroughTrainingBuyingWearingAndStrengthening) {
    Player& player = createPlayer({});
    player.extend.guideSteps = 26;
    logIn();
    const int heroId = player.heroes[0].id;
    followGuideBackToTheCity();
    expectRequest(C_TRAIN_TRAINING, {{"heroId", heroId}, {"mode", 2}, {"guideSteps", 35}});
    EXPECT_EQ(player.extend.guideSteps, 35);

    // Step 35 is where training ends, and 40 comes with a battle that this test leaves out. The
    // step is written into the record instead, and the city is opened again so that the guide goes
    // on from there.
    player.extend.guideSteps = 40;
    wait(200);
    open(navigator.sceneMain());
    followGuideBackToTheCity();
    expectRequest(C_EQUIP_ARMORY_BUY, {{"id", 1001}, {"guideSteps", 44}});
    ASSERT_EQ(player.gear.size(), 1U);
    followGuideBackToTheCity();
    expectRequest(C_HERO_LOADEQUIP, {{"heroId", heroId}, {"id", player.gear[0].id}, {"guideSteps", 50}});
    // Fixes the magic before the gear list is asked for, because the strengthening request repeats
    // the number it was shown.
    setMagic(1);
    followGuideBackToTheCity();
    expectRequest(C_EQUIP_STRENGTHEN,
                  {{"id", player.gear[0].id}, {"magic", 1}, {"buyMagic", 0}, {"guideSteps", 55}});
    EXPECT_EQ(player.extend.guideSteps, 55);
    EXPECT_EQ(player.gear[0].level, 1);
}

TEST_F(GearJourney, SwapsAndTakesOff) {
    Player& player = startInCity(30);
    const int heroId = player.heroes[0].id;
    const int spare = give(player, 1001);
    give(player, 1014);
    give(player, 1013);  // above the hero's level
    const auto icon = data::gearIcon;
    openHeroes();
    tap("button_equip");
    // Gear 1013 was given too but is missing here, since the hero's level is too low for it.
    EXPECT_EQ(spareIcons(), (std::vector{icon(1001), icon(1014)}));
    EXPECT_FALSE(stage().bus().isListening(events::reply(S_HERO_EQUIPlIST), *libScene.newInterface()))
        << "the list is asked for once, and heard once";
    picture("SceneHeroEquip");

    // From step 44 the wearing request carries 50, the same pair as in the tutorial, though here
    // only the client's record was changed.
    model.getUserExtend().set("guideSteps", 44);
    // The sixth cell lies beyond the two spare pieces, so touching it must send nothing.
    tap("spareCell", 5);
    expectNoRequest(C_HERO_LOADEQUIP);
    tap("spareCell", 0);
    expectRequest(C_HERO_LOADEQUIP, {{"heroId", heroId}, {"id", spare}, {"guideSteps", 50}});
    // Putting on 1001 frees the 1007 worn until now, which joins the end of the grid instead of
    // taking the cell left empty.
    EXPECT_EQ(spareIcons(), (std::vector{icon(1014), icon(1007)}));
    tapAt({76, 134});
    // The load reply gave the worn gear's id as text.
    expectRequest(C_HERO_UNLOADEQUIPP, {{"heroId", heroId}, {"id", std::to_string(spare)}});
    EXPECT_EQ(spareIcons(), (std::vector{icon(1014), icon(1007), icon(1001)}));

    replaceNext(S_HERO_UNLOADALL, {{"userEquip", toValue(player.gear[1])}});
    tap("hero_unload_all");
    expectRequest(C_HERO_UNLOADALL, {{"id", heroId}});
    drag({375, 240}, {375, 20});
    EXPECT_EQ(spareIcons().size(), 2U) << "eight gear, none of them twice";
    // The first request would still be found by the check below. Once it is forgotten, the check
    // tells whether the second tap, with nothing left to take off, sent another.
    forgetRequests();
    tap("hero_unload_all");
    expectNoRequest(C_HERO_UNLOADALL);
}

TEST_F(GearJourney, StrengthensDowngradesAndSells) {
    Player& player = startInCity(31);
    openGear();
    picture("SceneGear");
    // Emptied after the first picture, so that the list opened next holds a single gear and
    // "gearCell" can mean no other.
    player.gear.clear();
    const int id = give(player, 1044);
    // Magic comes as text here, and the requests below are expected to carry it back as the text
    // "0", not as a number.
    setMagic("0");
    openGear();
    picture("OwnGearPage");
    tap("gearCell");
    tap("button_max");
    EXPECT_EQ(dynamic_cast<const IconLabel&>(*find("fillPrice")).getValue(), "15");
    tap("upButton");
    expectRequest(C_EQUIP_STRENGTHEN, {{"id", id}, {"magic", "0"}, {"buyMagic", 1}});
    passTip("gear_strengthen_succeed");
    const std::string name = tables.gearTypes.find(1044)->name;
    EXPECT_TRUE(shows(name + " +1"));

    // Without the bought magic the same button sends buyMagic 0. That attempt fails, and a failure
    // leaves the gear at +1 while the cooldown shows.
    tap("button_cancel");
    tap("upButton");
    expectRequest(C_EQUIP_STRENGTHEN, {{"id", id}, {"magic", "0"}, {"buyMagic", 0}});
    passTip("gear_strengthen_failed");
    EXPECT_TRUE(shows(name + " +1") && shows("cooldown"));
    tap("button_max");
    picture("SceneGearDetail");
    // During the cooldown the button offers to end it for 2 coins first.
    tap("upButton");
    acceptDialog(_("user_quick_finish6", {{"needCoin", 2}}));
    EXPECT_FALSE(shows("cooldown"));
    tap("goldUpButton");
    expectRequest(C_EQUIP_STRENGTHEN, {{"id", id}, {"magic", "0"}, {"buyMagic", 0}, {"useGold", true}});
    passTip("gear_strengthen_succeed");

    dropCooldownRow(data::COOLDOWN_ENCHANT);
    // A reply's number is its request's plus one. Refusal 7 makes the client ask what ending the
    // cooldown costs; as the server's row was dropped just before, that question is refused as
    // well, and its exception is the one shown.
    refuseNext(C_EQUIP_STRENGTHEN + 1, 7);
    // The client shows +2 after the gold attempt. Set back to 1, the server's gear is raised to 2
    // again by the refused request, so both sides agree on the two downgrades that follow.
    standin::setGearLevel(world().tables(), player.gear[0], 1);  // the tampered request still counts
    tap("upButton");
    expectRequest(C_MAINCITY_ENDCD_COSTS);
    acceptDialog("exception_306001");

    for (int level = 2; level > 0; --level) {
        // Selling is offered at level 0 only: the button is missing at 2 and at 1, and is there
        // after the loop.
        EXPECT_FALSE(shows("sellButton"));
        tap("downButton");
        tapOk();
        expectRequest(C_EQUIP_LOAWERGRADE, {{"id", id}});
    }
    tap("sellButton");
    acceptDialog(_("sellGear", {{"gaerName", name}}));
    expectRequest(C_EQUIP_SELL, {{"id", id}});
    settle();
    EXPECT_EQ(screenName(), "SceneGear");
    EXPECT_FALSE(shows("gearCell"));
}

TEST_F(GearJourney, PricesFollowTheEntry) {
    Player& player = startInCity(31);
    player.gear.clear();
    standin::addGearPiece(world(), player, *tables.gearTypes.find(1012));
    rewriteNext(S_EQUIP_LIST, [](const Value& reply) {
        reply["magic"].set("value", 86);
        const Value entry = reply["userEquipInfo"].at(0);
        // The entry names its price as needCoin alone, so the prices below have to come out
        // without needGoldCoin.
        entry.erase("needGoldCoin");
        entry.set("needCoin", 7500);
        entry.set("color", "../../x");
    });
    openGear();
    tap("1/5");
    tap("button_max");
    const auto price = [this](const char* name) {
        return dynamic_cast<const IconLabel&>(*find(name)).getValue();
    };
    EXPECT_EQ(price("fillPrice"), "14");
    EXPECT_EQ(price("goldPrice"), "17");
    tap("upButton");
    // The entry holds 1 of 5 pieces, and the up button sends nothing for it.
    expectNoRequest(C_EQUIP_STRENGTHEN);

    data::GearType type;
    type.salePrice = 400;
    // A share of the pieces sells for the same share of the price, rounded down: 400 * 1 / 3 is
    // 133, with "3" read from text. A maximum of 0 gives the full 400 instead of a division by
    // zero, and a negative count gives 0, not a negative price.
    EXPECT_EQ(saleValue(type, {{"currPiece", 1}, {"maxPiece", "3"}}), 133);
    EXPECT_EQ(saleValue(type, {{"currPiece", 1}, {"maxPiece", 0}}), 400);
    EXPECT_EQ(saleValue(type, {{"currPiece", -1}, {"maxPiece", 3}}), 0);
}

TEST_F(GearJourney, APlateShowsTheEffectOrElseThePieces) {
    Player& player = startInCity(31);
    player.gear.clear();
    // One gear for each row of the table below, which is written over the list's entries by index.
    for (int i = 0; i < 4; ++i) standin::addGear(world(), player, *tables.gearTypes.find(1012));
    rewriteNext(S_EQUIP_LIST, [](const Value& reply) {
        // level, effectValue, currPiece, maxPiece
        const std::array<std::array<int, 4>, 4> entries{
            {{0, 0, 4, 4}, {2, 30, 4, 4}, {0, 0, 3, 10}, {3, 0, 5, 5}}};
        for (int i = 0; i < 4; ++i) {
            const Value entry = reply["userEquipInfo"].at(i)["userEquip"];
            entry.set("level", entries[i][0]);
            entry.set("effectValue", entries[i][1]);
            entry.set("currPiece", entries[i][2]);
            entry.set("maxPiece", entries[i][3]);
        }
    });
    openGear();
    // The rows in turn: level 0 with 4 of 4 shows neither text, effect 30 shows "+30", 3 of 10
    // shows its pieces, and level 3 without an effect falls back to "5/5".
    for (const char* plate : {"+30", "3/10", "5/5"}) EXPECT_TRUE(shows(plate)) << plate;
    EXPECT_FALSE(shows("4/4") || shows("+0"));
}

TEST_F(GearJourney, SendsScouts) {
    Player& player = startInCity(40);
    const std::size_t owned = player.gear.size();
    rewriteNext(S_EQUIP_DELEGATE_APPOINT, [](const Value& reply) {
        for (int level = 2; level <= 5; ++level)
            reply["userAppoints"].push({{"type", 4}, {"appointLevel", level}});
    });
    openGear(3);
    // Four more rows of type 4 came with the reply, yet three scouts are drawn, the one for 10000
    // left of the one for 18000.
    EXPECT_EQ(count("image/icon/scoutBg.jpg"), 3);
    EXPECT_LT(centerOf("10000").x, centerOf("18000").x);
    picture("ScoutsPage");
    tap("8000");
    expectRequest(C_EQUIP_DELEGATE, {{"level", 1}, {"type", 3}});
    picture("WindowScoutReturn");
    tap("button_accept");
    // Accepting keeps the find, so nothing is sold; the other button, used below, sends the sale.
    expectNoRequest(C_EQUIP_SELL);
    EXPECT_TRUE(shows("cooldown"));

    tap("10000");
    acceptDialog(_("user_quick_finish7", {{"needCoin", 2}}));
    EXPECT_FALSE(shows("cooldown"));
    // Paying only ends the cooldown. The scout goes out on this second tap, and only then is the
    // last gear in the record the new find.
    tap("10000");
    const int found = player.gear.back().id;
    tap("button_sale");
    expectRequest(C_EQUIP_SELL, {{"id", found}});
    wait(500);
    // Two finds, the first kept and the second sold, leave one more than at the start.
    EXPECT_EQ(player.gear.size(), owned + 1);
    EXPECT_TRUE(shows(std::to_string(player.user.currSilver)));
    EXPECT_FALSE(shows("button_sale"));

    dropCooldownRow(data::COOLDOWN_APPOINT);
    tap("8000");
    expectRequest(C_MAINCITY_ENDCD_COSTS);
    acceptDialog("exception_306001");
    tap("button_gear");
    EXPECT_FALSE(shows("cooldown"));
    EXPECT_TRUE(shows(filling(static_cast<int>(owned) + 1, 40)));
}

TEST_F(GearJourney, BuysInTheArmoryAndComesBackToItsCategory) {
    Player& player = startInCity(25);
    const int held = standin::storedGear(player);
    openGear(2);
    EXPECT_FALSE(shows("button_scouts"));
    picture("ArmoryPage");
    tap("category4");
    // The armory draws its gear 69 across, under a quality frame of 70.
    const data::GearType& sword = *tables.gearTypes.find(1027);
    EXPECT_EQ(find(sword.icon())->width(), 69);
    if (const auto frame = data::gearFrame(sword.color)) EXPECT_EQ(find(*frame)->width(), 70);
    tap("gearCell", 0);
    picture("SceneArmoryDetail");
    const Value price = model[S_EQUIP_ARMORY]["userEquips"].find("id", 1027)["price"];
    // Guards the next check: if the armory's price equalled the table's, finding it on screen
    // would not tell which of the two was used.
    ASSERT_NE(price.asInt(), tables.gearTypes.find(1027)->price);
    EXPECT_TRUE(shows(price.asText())) << "the armory's price, not the list price";
    tap("button_buy");
    expectRequest(C_EQUIP_ARMORY_BUY, {{"id", 1027}});
    passTip(_("gear_armory_purchase_success", {{"equipName", tables.gearTypes.find(1027)->name}}));
    forgetRequests();
    tap("returnButton");
    EXPECT_TRUE(shows(data::gearIcon(1027)) && shows(filling(held + 1, 32)));
    // Coming back must redraw the category and the new count from what the client already holds,
    // without asking the server again.
    EXPECT_TRUE(requests().empty());

    tap("addButton");
    acceptDialog(_("gear_add_inventory", {{"extendGold", 17}}));
    passTip("gear_armory_add_inventory_success");
    // One purchase of room adds five places, 32 to 37, and raises the price of the next from 17 to
    // 22.
    EXPECT_TRUE(shows(filling(held + 1, 37)));
    tap("addButton");
    EXPECT_TRUE(shows(_("gear_add_inventory", {{"extendGold", 22}})));
}

TEST_F(GearJourney, ExpandsAFullWarehouseToCollectAndToBuyInTheEmporium) {
    Player& player = startInCity(20);
    const int held = standin::storedGear(player);
    // The size is set to what is held before one more gear is given, so the warehouse is full and
    // the new gear is the one left to expire.
    player.extend.warehouseSize = held;
    give(player, 1007);
    // The server knows no gear 4242, so the first collecting is refused. The rewriting serves one
    // list only, and the attempt after returning works with the real id.
    rewriteNext(S_EQUIP_LIST, [](const Value& reply) { reply["userEquipInfo"].at(0).set("id", 4242); });
    openGear();
    tap("expiring");
    EXPECT_FALSE(shows("upButton") || shows("goldUpButton"));
    picture("SceneGearDetail-expiring");
    model.getUserExtend().erase("countWarehouse");  // as after a fresh user object: the list's count tells
    tap("collectButton");
    acceptDialog(_("gear_add_inventory2", {{"extendGold", model[S_EQUIP_LIST]["extendWarehouseGold"]}}));
    acceptDialog("gear_armory_add_inventory_success");
    // Buying room does not collect by itself; the player has to tap again.
    expectNoRequest(C_EQUIP_RECEIVE);
    tap("collectButton");
    expectRequest(C_EQUIP_RECEIVE, {{"id", 4242}});
    acceptDialog("exception_1026001");
    tap("returnButton");
    tap("expiring");
    tap("collectButton");
    EXPECT_TRUE(shows("upButton"));
    EXPECT_FALSE(shows("collectButton"));

    open(navigator.sceneBox(1));
    tap(data::gearIcon(1208));
    // With the user's count and the gear list both gone, the number held can only be taken from
    // the emporium's own list.
    model.getUserExtend().erase("countWarehouse");
    model.del(S_EQUIP_LIST);
    tap("button_buy");
    expectRequest(C_EQUIP_EMPORIUM_BUY, {{"id", 1208}});
    passTip(_("gear_armory_purchase_success", {{"equipName", tables.gearTypes.find(1208)->name}}));
    EXPECT_TRUE(shows(_("gear_limited", {{"remianNum", 16}})));
    // One gear collected and one bought make held + 2, and the room bought earlier makes the size
    // held + 5.
    EXPECT_TRUE(shows(filling(held + 2, held + 5))) << "counted on from the emporium's list";
    picture("SceneArmoryDetail-emporium");
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneBox");
    EXPECT_TRUE(shows(std::to_string(player.user.goldCoin)));
}

TEST_F(GearJourney, FollowsEveryReplyToTapsThatOutrunTheServer) {
    Player& player = startInCity(31);
    player.gear.clear();
    give(player, 1001);
    give(player, 1014);
    openHeroes();
    tap("button_equip");
    // Both taps go out before the first reply is back. Each reply has to be applied in its turn,
    // or one of the two slots would stay empty.
    tapBeforeAnyReply({data::gearIcon(1001), data::gearIcon(1014)});
    EXPECT_TRUE(shows("slot1") && shows("slot2"));

    openGear();
    tap(data::gearIcon(1001));
    tapBeforeAnyReply({"goldUpButton", "goldUpButton"});
    EXPECT_TRUE(shows(tables.gearTypes.find(1001)->name + " +2"));

    wait(3000);  // the tips roll up
    openGear(2);
    tap("gearCell", 0);
    tapBeforeAnyReply({"button_buy", "button_buy"});
    // Two gear given and two bought are four; a purchase whose reply was passed over would leave
    // the count at three.
    EXPECT_TRUE(shows(filling(4, player.extend.warehouseSize)));
}

TEST_F(GearJourney, ARefusedListChangesNothing) {
    startInCity(30);
    // A clone is needed because a Value can be changed through another handle to it: without one,
    // the record would be compared with itself.
    const Value before = model.getUserExtend().clone();
    for (const auto& [tab, reply] : {std::pair{1, S_EQUIP_LIST}, {2, S_EQUIP_ARMORY}}) {
        refuseNext(reply, 1);
        openGear(tab);
        acceptDialog("exception_0");
        EXPECT_EQ(model.getUserExtend(), before);
    }
    openHeroes();
    refuseNext(S_HERO_EQUIPlIST, 1);
    tap("button_equip");
    acceptDialog("exception_0");
    // The way back must still work from a page whose list was refused.
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneHero");
}

}  // namespace
}  // namespace kingdoms
