#include "data/protocol.h"
#include "runtime/LibSocket.h"
#include "runtime/LibStore.h"
#include "scenes/city/BuildQueue.h"
#include "scenes/city/CityHallUI.h"
#include "scenes/city/SceneBuilding.h"
#include "scenes/city/SceneMain.h"
#include "standin/rules.h"
#include "support/Journey.h"

namespace kingdoms {
namespace {

using namespace protocol;

class CityJourney : public Journey {
protected:
    /// Taps a building near its base, clear of the status buttons.
    void openBuilding(int typeId) {
        const Rect tile = findAnywhere("building" + std::to_string(typeId))->contentBounds();
        // A tile partly off the left edge or too near the right one is scrolled into view first,
        // by its x in the table. Without this the tap could miss it.
        if (tile.right() > 430 || tile.x < 0)
            screen<SceneMain>()->sc->centerPosition(tables.buildingTypes.find(typeId)->x + 60, 160);
        // The centre is asked for again because the scroll may have moved the tile.
        tapAt(centerOf("building" + std::to_string(typeId)) + Point{20, 5});
        ASSERT_EQ(screenName(), "SceneBuilding");
    }

    void upgrade(int typeId) {
        openBuilding(typeId);
        tap("upgradeButton");
    }

    // Opens the city hall from the city and goes on to the tab or button named by tabKey.
    void openHall(std::string_view tabKey) {
        openBuilding(data::BUILDING_CITYHALL);
        tap(tabKey);
    }

    void passGuide() { tapAt({470, 250}); }
};

TEST_F(CityJourney, ShowsEveryBuildingAndGatesTheMenuByLevel) {
    startInCity(90);
    picture("SceneMain-grown");
    // Two drags of 400 to the left bring the far end of the city into view for the second picture.
    drag({420, 240}, {20, 240});
    drag({420, 240}, {20, 240});
    picture("SceneMain-village");
    for (const data::BuildingType& type : tables.buildingTypes) {
        EXPECT_TRUE(findAnywhere("building" + std::to_string(type.id))) << type.name;
    }

    // A second client on the same server, below the level the menu entries ask for.
    TestClient novice(testServer());
    novice.startInCity({.passport = "novice@example.com", .character = {.name = "มือใหม่", .level = 2}});
    // Drops the requests of the log-in, so that anything left at the end would come from the three
    // menu taps.
    forgetRequests();
    novice.tap("city_menu_area");
    novice.tap("city_menu_world");
    novice.tap("city_menu_alliance");
    EXPECT_TRUE(novice.waitFor("alliance_need_level"));
    EXPECT_EQ(novice.screenName(), "SceneMain");
    EXPECT_THAT(sentOps(), testing::IsEmpty());
}

TEST_F(CityJourney, TakesTheServersPriceListWithItsPricesAsSent) {
    // The id and number come as text and the price has a fraction, which must not be rounded. The
    // single row makes up the whole list, so other ids such as the daily task refresh have no
    // price data at all.
    replaceNext(S_GET_CONSUME_STATICS,
                {{"payInfos", Value::array({{{"id", "26"}, {"number", "0"}, {"price", 12.5}}})}});
    startInCity(10);
    EXPECT_EQ(model.firstPrice(data::staticInfo::ID_BUY_TURNTABLE), 12.5);
    EXPECT_TRUE(model.getConsumeData(data::staticInfo::ID_REFRESH_DAILYTASK).empty());
    tap("wheelButton");
    EXPECT_TRUE(shows("12.5"));
}

TEST_F(CityJourney, UpgradesUntilTheSlotsAreFullThenSpeedsUpAndBuysOne) {
    standin::Player& player = startInCity(12);
    picture("SceneMain");
    openBuilding(data::BUILDING_CITYHALL);
    picture("SceneBuilding");
    tap("returnButton");

    upgrade(115);
    expectRequest(C_MAINCITY_UPDATEBUILDING, {{"typeId", "115"}});
    EXPECT_TRUE(shows("image/city/upgradeEffect.png"));
    EXPECT_TRUE(shows("building115")) << "the city comes back centred on the building";
    EXPECT_TRUE(shows("1/2"));
    // The build button blinks while the effect plays; it is pictured between two blinks.
    ASSERT_TRUE(waitUntil([&] { return find("buildButton")->alpha() == 1; }, 200));
    EXPECT_TRUE(shows("image/city/upgradeEffect.png"));
    picture("SceneMain-upgraded");
    // Takes the second of two slots, so the upgrade of 116 below finds none left.
    upgrade(114);
    openBuilding(116);
    // As a bought slot's reply may leave it: another cooldown among the slots, ending first.
    model.getUserObject()["buildQueueData"].push(
        {{"id", 999}, {"type", "5"}, {"time", world().now() + 1}, {"flag", 0}});
    // With both slots busy, this tap asks for the price of ending a slot early. Row 999 ends
    // sooner than either but is of type "5", so it must not be the one offered.
    tap("upgradeButton");

    // While both slots are busy, the front of buildSlots() is the first to end and the back the
    // last. The id is kept here because the speed-up changes the list.
    const int soonest = player.buildSlots().front()->id;
    expectRequest(C_MAINCITY_ENDCD_COSTS, {{"id", soonest}});
    picture("SceneBuilding-slotsFull");
    acceptDialog("quicker_building_cooldown");
    expectRequest(C_MAINCITY_ENDCD, {{"id", soonest}});
    tap("upgradeButton");

    tap("buildButton");
    picture("WindowQueue");
    // Index 1 is the second row of the window, which belongs to the slot that ends last.
    tap("smallQuickButton", 1);
    acceptDialog("gear_quicker_cooldown");
    expectRequest(C_MAINCITY_ENDCD, {{"id", player.buildSlots().back()->id}});
    EXPECT_TRUE(shows("1/2"));

    const int gold = player.user.goldCoin;
    tap("addQueueButton");
    const int cost = *standin::goldPrice(tables, data::staticInfo::ID_BUY_BUILDTEAM, 3);
    acceptDialog(_("city_confirm_addQueue", {{"cost", cost}}));
    expectRequest(C_MAINCITY_ADDTEAM);
    EXPECT_TRUE(shows("1/3"));
    EXPECT_TRUE(shows(std::to_string(gold - cost)));

    // The seconds left plus two to spare, turned into milliseconds: 600 left would skip 602,000.
    // The window stays open, so its rows must turn idle by themselves.
    skip((player.buildSlots().front()->time - world().now() + 2) * 1000);
    EXPECT_EQ(findAll("queue_label_available").size(), 3U);
    EXPECT_TRUE(shows("0/3"));
}

TEST_F(CityJourney, PricesAnUpgradeAndGrantsWhatTheNewLevelUnlocks) {
    standin::Player& player = startInCity(2);
    // Levels set in the world do not show in the client here, so the model gets its own values
    // below and SceneMain is opened again to draw them.
    standin::setBuildingLevel(world().tables(), player, data::BUILDING_TREASURY, 100);
    player.extend.buildTimes = 2;
    model.getBuildingByType(data::BUILDING_CITYHALL).set("level", 1);
    model.getBuildingByType(data::BUILDING_TREASURY).set("level", 100);
    open<SceneMain>();

    openBuilding(data::BUILDING_TREASURY);
    // At level 100 there is nothing left to upgrade to, so the button is missing.
    EXPECT_FALSE(shows("upgradeButton"));
    picture("SceneBuilding-highest");
    tap("returnButton");

    openBuilding(data::BUILDING_CITYHALL);
    EXPECT_TRUE(shows("100"));
    EXPECT_TRUE(shows("00:05:48"));
    // The world's hall goes to level 10 after the price was checked, while the client still shows
    // level 1. The upgrade therefore ends at level 11, and the academy must appear from the
    // server's answer.
    standin::setBuildingLevel(world().tables(), player, data::BUILDING_CITYHALL, 10);
    standin::moveToCity(world(), player, *world().tables().worldCitys.find(2));
    tap("upgradeButton");
    EXPECT_TRUE(findAnywhere("building103")) << "the academy comes at level 11";
    EXPECT_TRUE(model.getBuildingByType(data::BUILDING_ACADEMY).isPresent()) << "the hero hall's look-up";
    EXPECT_TRUE(shows(*tables.guideINfo.find(53)->front().content));
    EXPECT_EQ(model.newbie, "");
}

TEST_F(CityJourney, EveryBuildingsDescriptionFitsItsBox) {
    startInCity(12);
    // Blanks are left out of the comparison, since breaking a text into lines may drop the one at
    // the break.
    const auto withoutBlanks = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    for (const data::BuildingType& type : tables.buildingTypes) {
        // Each type is opened with the city hall's row, because the description depends on the
        // type alone and a city of this level need not own every building.
        open<SceneBuilding>(type, model.getBuildingByType(data::BUILDING_CITYHALL));
        const auto* box = dynamic_cast<const Text*>(find(type.desc));
        ASSERT_TRUE(box) << type.name;
        std::string shown;
        for (const std::string& line : box->lines()) shown += line;
        EXPECT_EQ(withoutBlanks(shown), withoutBlanks(type.desc)) << "a line left out of " << type.name;
    }
}

TEST_F(CityJourney, EachBuildingLeadsToWhatItHouses) {
    // A building, the button to tap in it and the request that button must send.
    const std::tuple<int, const char*, int> ways[] = {
        {101, "button_train", C_TRAIN_GETHEROlIST},      {101, "hero_Recruit", C_HERO_TOKENLIST},
        {103, "hero_Formation", C_HERO_TEAM_INFO},       {103, "hero_Research", C_RESEARCH_LIST},
        {104, "button_equip_strengthen", C_EQUIP_LIST},  {104, "button_emporium", C_EQUIP_EMPORIUM},
        {104, "button_scouts", C_EQUIP_DELEGATE_APPOINT}};
    startInCity(30);
    for (const auto& [typeId, button, request] : ways) {
        openBuilding(typeId);
        // Without this, a request from an earlier row of the table could satisfy the check.
        forgetRequests();
        tap(button);
        EXPECT_THAT(sentOps(), testing::Contains(request)) << button;
        tap("returnButton");
    }
    // The last row of the table opened the scouts at level 30. One level less, set in the client
    // alone, must keep the player on the building's screen.
    model.getUser().set("level", 29);
    openBuilding(data::BUILDING_ARMORY);
    tap("button_scouts");
    EXPECT_EQ(screenName(), "SceneBuilding");
}

TEST_F(CityJourney, ABoughtSlotTakesTheServersListAndTheTablesPrice) {
    startInCity(12);
    // The cached reply could name a price for the next slot. With it gone, the price has to come
    // from the tables.
    model.del(S_MAINCITY_BUILDINGS);
    tap("buildButton");
    // The end is computed once, so all four slots run out together.
    const auto busySlot = [end = world().now() + 600](int id) {
        return Value{{"id", id}, {"type", 1}, {"time", end}, {"flag", 0}};
    };
    // A reply's number is its request's plus one. This one lists four slots, although the player
    // had two and bought one, so "4/4" proves that the list is taken and not just counted up. It
    // names no next price, so the tables must supply the 500 asked below.
    replaceNext(C_MAINCITY_ADDTEAM + 1,
                {{"userTimes", Value::array({busySlot(901), busySlot(902), busySlot(903), busySlot(904)})}});
    tap("addQueueButton");
    acceptDialog(_("city_confirm_addQueue", {{"cost", 100}}));
    EXPECT_TRUE(shows("4/4"));
    EXPECT_EQ(findAll("smallQuickButton").size(), 4U);
    wait(1000);
    tapAt(kContentCenter);
    wait(1000);
    tap("addQueueButton");
    EXPECT_TRUE(shows(_("city_confirm_addQueue", {{"cost", 500}})));
}

TEST_F(CityJourney, OnlyTheBuildSlotsOfABoughtSlotsListAreListedAndCounted) {
    startInCity(12);
    tap("buildButton");
    // left is the time remaining from a moment fixed once, which keeps the order in which the rows
    // end exact.
    const auto row = [now = world().now()](int id, const char* type, int left) {
        return Value{{"id", id}, {"type", type}, {"time", now + left}, {"flag", 0}};
    };
    // The other cooldown ends first, and would be the one offered if it were taken for a slot.
    replaceNext(C_MAINCITY_ADDTEAM + 1,
                {{"nextGold", 300},
                 {"userTimes", Value::array({row(901, "1", 600), row(902, "1", 500), row(903, "1", 700),
                                             row(904, "5", 100)})}});
    tap("addQueueButton");
    tapOk();
    EXPECT_EQ(findAll("smallQuickButton").size(), 3U);
    EXPECT_EQ(count("addQueueButton"), 1);

    EXPECT_TRUE(shows("4/4")) << "as the reply counts them";
    // The build slot that ends first has 500 left, so all three are still busy after these ten
    // seconds. What changes the total from 4 to 3 is that the row of type "5" no longer counts.
    skip(10'000);
    EXPECT_TRUE(shows("3/3")) << "the recount counts build slots alone";

    // A price half a piece above the purse is too much.
    const Value price = model.getUser()["goldCoin"].asNumber() + 0.5;
    // Cut to a whole number the price would equal the purse and be affordable. Sending nothing
    // proves that the fraction is compared.
    model[S_MAINCITY_BUILDINGS].set("buildTeamGold", price);
    forgetRequests();
    tap("addQueueButton");
    tapOk();
    expectNoRequest(C_MAINCITY_ADDTEAM);
}

TEST_F(CityJourney, TheCacheTakesASpeedUpAndBoughtSlotsThoughTheWindowClosedFirst) {
    startInCity(12);
    upgrade(115);
    ASSERT_TRUE(shows("1/2"));
    // A point beside the queue window; tapping it closes the window.
    constexpr Point kOutside{30, 300};

    dropNext(S_USER_UPDATA);  // so that only the reply brings the ended slot
    tap("buildButton");
    tap("smallQuickButton");
    // The replies are held up in here, so the window is closed before the answer to the OK comes
    // in. The cache must take the ended slot all the same.
    whileLagging([&] {
        tapOk();
        tapAt(kOutside);
    });
    EXPECT_EQ(count("smallQuickButton"), 0) << "the window is closed";
    EXPECT_TRUE(shows("0/2"));

    // Two rewrites are lined up, one for each purchase below. The later price, 8765, must be the
    // one that stays.
    rewriteNext(S_MAINCITY_ADDTEAM, [](const Value& reply) { reply.set("nextGold", 4321); });
    rewriteNext(S_MAINCITY_ADDTEAM, [](const Value& reply) { reply.set("nextGold", 8765); });
    whileLagging([&] {
        for (int purchase = 0; purchase < 2; ++purchase) {
            tap("buildButton");
            tap("addQueueButton");
            tapOk();
            tapAt(kOutside);
            wait(1000);
        }
    });
    EXPECT_EQ(count("addQueueButton"), 0) << "the window is closed";
    EXPECT_TRUE(waitFor(_("city_addQueueSuccess"))) << "the purchase is told though its window has closed";
    EXPECT_TRUE(shows("0/4"));
    // The closed windows must not leave a listener behind, or the next purchase would be handled
    // by them as well.
    EXPECT_FALSE(stage().bus().isListening(events::reply(S_MAINCITY_ADDTEAM), client.state<BuildQueue>()));
    wait(5000);  // the tip takes the touches while it stands
    tap("buildButton");
    tap("addQueueButton");
    // The newly opened window asks the price of the second reply, so both replies went into the
    // cache in order.
    EXPECT_TRUE(shows(_("city_confirm_addQueue", {{"cost", 8765}})));
}

TEST_F(CityJourney, LaysOutEveryRowOfAKnownTypeAndStartsTheStoreWithoutAny) {
    // Every building gets a type that the tables do not know, which leaves the city empty.
    rewriteNext(S_USER_OBJ, [](const Value& reply) {
        for (const Value& building : reply["userBuildings"].items()) building.set("typeId", "999");
    });
    startInCity(12);
    EXPECT_FALSE(findAnywhere("building100"));
    EXPECT_TRUE(client.libStore.initialized()) << "receipts are filed and sent whatever the buildings";

    // Two rows of the same type and different levels. Both must be drawn: nothing merges them by
    // type, and the unknown rows before them do not stop the layout.
    model.getUserObject()["userBuildings"].push({{"typeId", "100"}, {"level", 3}});
    model.getUserObject()["userBuildings"].push({{"typeId", "100"}, {"level", 4}});
    open<SceneMain>();
    EXPECT_EQ(std::ssize(findAll("building100")), 2);
}

TEST_F(CityJourney, EveryCountTakesAnIdleSlotSentAsTextForFree) {
    startInCity(12);
    const Value userObject = model.getUserObject();
    // An idle slot has the time 0, here sent as text. Four counts are tried on it in turn: the
    // model's refresh, the opening of SceneMain, its recount as time passes, and the queue window.
    for (const Value& slot : userObject["buildQueueData"].items()) slot.set("time", "0");
    model.refreshBuildingQueue();
    // With both slots idle this reads 0, so the value is the number of slots in use and not of
    // those free.
    EXPECT_EQ(userObject["freeBuildQueue"], Value(0));
    open<SceneMain>();
    EXPECT_TRUE(shows("0/2"));
    skip(10'000);
    EXPECT_TRUE(shows("0/2"));
    tap("buildButton");
    EXPECT_EQ(findAll("queue_label_available").size(), 2U);
}

TEST_F(CityJourney, LeviesTaxesAndCollectsTheSalary) {
    standin::Player& player = startInCity(25);
    // The total shown is the sum of both, 3 + 7 = 10. After the levy below the text reads 6 of 50,
    // so by then the total is no longer this sum.
    player.extend.levyTimes = 3;
    player.extend.levyTimesRemaining = 7;
    wait(200);
    tap("status_taxes");
    EXPECT_TRUE(shows(_("city_taxes_collect_part1", {{"levyTimesRemaining", 7}, {"levyTimes", 10}})));
    picture("CityHallUI");

    const int silver = player.user.currSilver;
    tap("button_collect");
    expectRequest(C_MAINCITY_LEVY);
    EXPECT_GT(player.user.currSilver, silver);
    EXPECT_TRUE(shows(std::to_string(player.user.currSilver)));
    EXPECT_TRUE(shows(_("city_taxes_collect_part1", {{"levyTimesRemaining", 6}, {"levyTimes", 50}})));
    picture("CityHallTaxes");

    // The first levy left a cooldown, so the same button now asks for the price of ending it, with
    // the id of the levy's row.
    tap("button_collect");
    expectRequest(C_MAINCITY_ENDCD_COSTS, {{"id", player.cooldown(data::COOLDOWN_LEVY).id}});
    acceptDialog("hero_clear_cd");
    EXPECT_FALSE(shows("smallQuickButton"));

    // Read after the speed-up, so that only the 2 gold of the imposed levy separate it from the
    // sum shown.
    const int gold = player.user.goldCoin;
    tap("city_impose");
    expectRequest(C_MAINCITY_ENFORCELEVY);
    EXPECT_TRUE(shows(std::to_string(gold - 2)));

    tap("button_title");
    tap("button_receive");
    expectRequest(C_TITLE_COLLECTSALARY);
    EXPECT_TRUE(shows(std::to_string(player.user.currSilver)));
    wait(300);
    picture("CityHallTitle");
    // The salary has just been collected, so a second try is refused.
    tap("button_receive");
    acceptDialog("exception_322001");
}

TEST_F(CityJourney, ALevyCooldownWhoseEndHasPassedShowsItsCountdownAtZeroUntilIdle) {
    startInCity(5);
    // The row of type "2" is the levy's. Changing it through this handle changes the cached user
    // object, which the hall reads when it opens.
    const Value levy = model.getUserObject()["userTimes"].find("type", "2");
    // An end 20 seconds ago is not the same as idle: the countdown stops at zero and the speed-up
    // stays on offer. Only a time of 0 removes both, as the next opening shows.
    levy.set("time", client.utils.getCurrTime() - 20);
    open<CityHallUI>();
    EXPECT_TRUE(shows("smallQuickButton") && shows("00:00:00"));
    levy.set("time", 0);
    open<CityHallUI>();
    EXPECT_FALSE(shows("smallQuickButton") || shows("00:00:00"));

    // With its type changed the levy's row cannot be found, so the hall believes that it may
    // collect and learns of the cooldown from the refusal alone.
    levy.set("type", "99");
    open<CityHallUI>();
    refuseNext(S_MAINCITY_LEVY, 2);
    tap("button_collect");
    EXPECT_FALSE(shows("exception_310002")) << "a levy still cooling goes to the speed-up, with no dialog";
    expectRequest(C_MAINCITY_ENDCD_COSTS);  // the hall's levy id, which it never found
}

TEST_F(CityJourney, GivesUpASubject) {
    const standin::Player& player = startInCity(70);
    Value subjects;
    rewriteNext(S_SUBJECTS_GETINFO, [&](const Value& reply) {
        // The handle shares its content with the reply, so the names set through it reach the
        // client. It is kept outside the lambda for the ids and dates checked later.
        subjects = reply["subjects"];
        subjects.at(1).set("name", "มหาราชันย์ผู้พิชิต");
        subjects.at(1).set("allianceName", "พยัคฆ์เมฆาคราม");
        // Puts the server an hour ahead of the device. The dates must still be printed as sent,
        // without that hour added.
        reply.set("serverTime", reply["serverTime"].asLong() + 3600);
    });
    openHall("button_sujects");
    // The user id goes out with an offset here, unlike in the requests for a city's info.
    expectRequest(C_SUBJECTS_GETINFO, {{"userId", player.id() + standin::Player::kUserIdOffset}});
    EXPECT_TRUE(showsPart(client.utils.secondToString(subjects.at(0)["lastContribute"].asLong(), false)))
        << "a server's date is not shifted by the device's clock error";
    picture("CityHallSubject");
    const std::string date = client.utils.secondToString(subjects.at(1)["lastContribute"].asLong(), false);
    // The date has to stay more than 20 above its button. A long name that wrapped would push it
    // down.
    EXPECT_LT(centerOf(date).y, centerOf("button_abandon").y - 20) << "long names do not wrap";

    tap("button_abandon", 1);
    acceptDialog("city_subject_abandon_confirm");
    expectRequest(C_SUBJECTS_ABANDON, {{"userId", subjects.at(1)["id"]}});
    EXPECT_EQ(findAll("image/city/subjectLock.png").size(), 4U);
}

TEST_F(CityJourney, AsksForARatingAtLevelFifteenAndMovesIntoACountry) {
    standin::Player& player = startInCity(14);
    // The player starts one level short, and raising the hall brings the level at which the rating
    // window opens.
    upgrade(data::BUILDING_CITYHALL);
    wait(1000);
    picture("FiveStarTaskWindow");
    // A tap beside the window and two cancels do not do away with it for good, as the OK below
    // must still find it.
    tapAt({5, 300});
    tapCancel();
    tapCancel();
    // The confirmed rating is worth 30 gold, measured from here.
    const int gold = player.user.goldCoin;
    tapOk();
    expectRequest(C_FIVE_STARS_TASK, {{"state", 1}});
    acceptDialog("task_five_stars_done");
    EXPECT_TRUE(shows(std::to_string(gold + 30)));
    EXPECT_THAT(device.device().openedUrls, testing::IsEmpty()) << "\"0\" is no web address";

    // The world map is visited once before the move. That is the first of the two fetches counted
    // below; the second proves that the map is not drawn from the old data after the migration.
    tap("city_menu_world");
    tap("battlefieldButton1");
    openHall("button_move");
    tap(tables.worldCitys.find(201)->name);
    picture("SceneMigrateList");
    tapOk();
    expectRequest(C_WORLD_MIGRATE, {{"cityId", 201}});
    EXPECT_EQ(model.getUser()["countryId"].asInt(), 2);
    ASSERT_EQ(screenName(), "SceneWorld");
    EXPECT_EQ(allSent(C_WORLD_GETINFO).size(), 2U) << "the map is fetched anew";
    EXPECT_EQ(centerOf("image/world/magicG.png"), centerOf("city201"));

    tap("battlefieldButton1");
    EXPECT_TRUE(shows(*tables.guideINfo.find(57)->front().content));
    picture("SceneMain-guide");
    // The guide is followed by its own steps. At the end the marker stands at "silver", ready for
    // the guide to the mines in the area.
    tapAt({230, 90});
    tap("button_title");
    passGuide();
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_EQ(model.newbie, "silver");
}

TEST_F(CityJourney, ARefusedListOfCitiesStillHasAWayOut) {
    startInCity(12);
    // Without the list there is no city to choose, yet after the error the window must still close
    // by its cancel button.
    refuseNext(C_WORLD_MOVECITY + 1, 1);
    openHall("button_move");
    acceptDialog("exception_0");
    tapCancel();
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(CityJourney, ShowsTheNewsTheSeasonAndTheNewestChatLine) {
    startInCity(12);
    // SceneMain is entered by hand because the news is shown on request, through this argument.
    libScene.changeInterface(libScene.newInterface(), navigator.sceneMain(/*showNews=*/true));
    wait(500);
    picture("SceneMain-news");
    // The season window comes up once the news is closed, so the two do not cover each other.
    tap("image/dialog/webpop_cancel.png");
    EXPECT_TRUE(shows("city_season_name"));
    picture("SceneSeason");
    tapAt(kContentCenter);
    EXPECT_FALSE(shows("city_season_name"));

    // The message carries markup and is longer than the strip, so one push tests both the removal
    // of the tags and the cut at the end.
    push(S_CHAT, {{"type", 2},
                  {"name", "ดาวคราม"},
                  {"msg",
                   "<b>ใครจะไปตีเมืองด้วยกัน</b> พรุ่งนี้เช้ารวมพลที่ประตูเหนือ นำเสบียงมาให้พอสามวัน "
                   "แล้วบอกพันธมิตรคนอื่นด้วย"}});
    wait(200);
    const std::vector<std::string> shown = texts();
    // The strip's text is searched by its sender, because the cut makes the full line unknown to
    // the test.
    const auto line = std::ranges::find_if(
        shown, [](const std::string& text) { return text.find("ดาวคราม :") != std::string::npos; });
    ASSERT_NE(line, shown.end());
    EXPECT_NE(line->find("ดาวคราม : ใครจะไป"), std::string::npos) << *line;
    EXPECT_EQ(line->find("<b>"), std::string::npos) << *line;
    EXPECT_TRUE(line->ends_with("... ")) << "a line too long for the strip is cut: " << *line;
    picture("SceneMain-chat");
    // The line leaves the strip by itself after about three seconds.
    wait(3100);
    EXPECT_FALSE(showsPart("ดาวคราม"));
}

TEST_F(CityJourney, LearnsOfTheNewSeasonAtMidnight) {
    startInCity(12);
    const int yesterday = world().season();
    // A whole day crosses midnight whatever the hour at the start. It is passed in steps of an
    // hour.
    skip(standin::kDay * 1000, standin::kHour * 1000);
    wait(500);
    // Had the world's season stayed the same, the comparison below would hold without any news
    // reaching the client.
    ASSERT_NE(world().season(), yesterday);
    EXPECT_EQ(model.getUserObject()["systemVariable"]["season"], Value(world().season()));
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(CityJourney, TheSystemMenuKeepsItsSwitchesAndLogsOut) {
    startInCity(12);
    tap("systemButton");
    tap("musicSwitch");
    picture("WindowSys");
    tap("clickSwitch");
    EXPECT_EQ(device.audio().playing, "");
    EXPECT_EQ(client.utils.getSysValue("click"), "false");
    // Forgets the clicks made before the click sound was switched off, so that the next tap must
    // add none.
    device.audio().sounds.clear();
    tap("musicSwitch");
    EXPECT_EQ(device.audio().playing, "soundBg.mp3");
    EXPECT_THAT(device.audio().sounds, testing::IsEmpty());

    tap("sys_logout");
    // Logging out closes the connection and empties the cached replies, so that a later log-in
    // does not start from this player's data.
    EXPECT_FALSE(client.libSocket.isConnected());
    EXPECT_TRUE(model.getUserObject().isAbsent());
    EXPECT_TRUE(model[S_MAINCITY_BUILDINGS].isAbsent());

    // The restarted client must remember both switches: the music plays, and the tap on the help
    // button makes no sound.
    TestClient& again = restart();
    again.tap("helpButton");
    EXPECT_EQ(again.device.audio().playing, "soundBg.mp3");
    EXPECT_THAT(again.device.audio().sounds, testing::IsEmpty());
}

}  // namespace
}  // namespace kingdoms
