#include "runtime/LibLogin.h"
#include "scenes/world/SceneWorld.h"
#include "standin/alliances.h"
#include "standin/rules.h"
#include "standin/wars.h"
#include "support/WorldJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::WarKind;

class WorldMapJourney : public WorldJourney {
protected:
    // The query has to match something, because the result of the search is used without a check.
    Point middleOf(std::string_view query) { return findAnywhere(query)->contentBounds().center(); }
    bool isCentred(std::string_view query) {
        const Point offset = middleOf(query) - kContentCenter;
        // Less than one unit off on both axes counts as centred: an offset of (0.5, -0.9) passes,
        // (1, 0) does not.
        return std::abs(offset.x) < 1 && std::abs(offset.y) < 1;
    }
    const data::WorldCity& city(int id) { return *world().tables().worldCitys.find(id); }
};

TEST_F(WorldMapJourney, InvestsAndInvades) {
    standin::Player& player = startInCity(35);
    // Fixes the city's thrive before any panel is opened, so that the prices and the repute
    // checked below are known numbers.
    standin::thriveOf(world(), city(103)) = 2000;
    tap("city_menu_world");
    expectRequest(C_WORLD_GETINFO);
    EXPECT_TRUE(isCentred("city102"));
    EXPECT_TRUE(isCentred("image/world/magicG.png") && shows("ownerMarker"));
    picture("SceneWorld");

    tapOnMap("city103");
    expectRequest(C_WORLD_CITY, {{"cityId", 103}});
    EXPECT_TRUE(shows(_("world_allegiance", {{"currOccupancy", 100}})));
    EXPECT_TRUE(shows(_("world_reserves", {{"price", 30}})));
    picture("SceneWorldCity");
    tap("button_invest");
    EXPECT_TRUE(shows("1700") && shows("17000") && shows(_("world_repute", {{"num", 350}})));
    tap("8500");
    picture("SceneWorldCityInvest");
    const int silver = player.user.currSilver;
    tapOk();
    // The request names the chosen option, 2, and not its price; the 8500 shows up in the silver
    // that is left.
    expectRequest(C_WORLD_INVEST, {{"cityId", 103}, {"thrive", 2}});
    EXPECT_TRUE(shows(std::to_string(silver - 8500)));
    EXPECT_TRUE(isCentred("city103")) << "the map returns to the tapped point";
    // Still the single request from opening the map: coming back from an investment reuses it,
    // which is why it can stay at the tapped point.
    EXPECT_EQ(allSent(C_WORLD_GETINFO).size(), 1U);

    tap("city103");
    tap("button_invest");
    EXPECT_TRUE(shows("investCountdown"));
    picture("SceneWorldCityInvest-cooling");
    // The OK button still works during the countdown. It is the server that refuses, and the panel
    // stays open behind the dialog until it is cancelled.
    tapOk();
    acceptDialog("exception_908003");
    tapCancel();
    tap("returnButton");

    tapOnMap("city202");
    tap("button_invade");
    expectRequest(C_WORLD_REGIONTEAM, {{"cityId", 202}});
    tap("returnButton");
    picture("SceneWorld-north");
    tap("activityButton");
    EXPECT_TRUE(shows(city(102).name + "   VS   " + city(202).name));
}

TEST_F(WorldMapJourney, MovesToAnotherCity) {
    startInCity(28);
    tap("city_menu_world");
    tapOnMap("city102");
    tap("button_enter");
    expectRequest(C_CITY, {{"cityId", 102}, {"zoneId", 6}});
    tap("addPageButton1");
    tap("battlefieldButton1");
    EXPECT_EQ(screenName(), "SceneWorld") << "the return action stays while paging";

    tap("city102");
    tap("button_move");
    expectRequest(C_WORLD_MIGRATE, {{"cityId", 102}});
    // Moving makes the client ask for the new city straight away, with no further tap.
    expectRequest(C_CITY, {{"cityId", 102}, {"zoneId", 6}});
    EXPECT_TRUE(showsGuide(67));
    passGuide();
    tapGuideFrame();
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_EQ(model.newbie, "move40");

    // Has to be set before the screen opens: the opening shows guide 64 for it and clears it, as
    // the empty value below proves.
    model.newbie = "world";
    open<SceneWorld>();
    // The first opening and this one. The return from the area screen in between fetched nothing,
    // but after the move the map is loaded anew, with the own city's marker on city102.
    EXPECT_EQ(allSent(C_WORLD_GETINFO).size(), 2U);
    EXPECT_EQ(middleOf("image/world/magicG.png"), middleOf("city102"));
    EXPECT_TRUE(showsGuide(64));
    EXPECT_EQ(model.newbie, "");
    passGuide();
    passGuide();

    tapOnMap("city101");
    // The countdown is shown, yet the button stays enabled.
    EXPECT_TRUE(shows("moveCountdown") && isEnabled("button_move"));
    picture("SceneWorldCity-cooling");
}

TEST_F(WorldMapJourney, HarvestsAbandonsAndAppliesForFarms) {
    standin::Player& player = startInCity(35);
    const int allianceId = standin::foundAlliance(world(), player, "สหายร่วมสาบาน", 7).id;
    // Hands farm 9 to the player's alliance before the map is fetched; otherwise it would be drawn
    // without badges and could not be harvested.
    standin::holderOf(world(), WarKind::Farm, 9) = {.allianceId = allianceId, .countryId = 1};
    tap("city_menu_world");
    // One child of the farm's group is always there and is taken off; the others are badges.
    const auto badgesOnFarm = [&] { return findAnywhere("farm9")->asGroup()->childCount() - 1; };
    EXPECT_GT(badgesOnFarm(), 0);

    tapOnMap("farm9");
    expectRequest(C_WORLD_FARM, {{"farmId", 9}});
    tap("button_harvest");
    expectRequest(C_WORLD_HARVEST, {{"farmId", 9}});
    EXPECT_TRUE(shows("1/3"));
    picture("SceneWorldFarm");
    // Both taps come while replies are held up, and neither may be lost: 1/3 plus two harvests
    // makes 3/3.
    whileLagging([&] {
        tap("button_harvest");
        tap("button_harvest");
    });
    EXPECT_TRUE(shows("3/3"));
    tap("button_abandon");
    expectRequest(C_WORLD_ABANDONFARM, {{"farmId", 9}});
    EXPECT_EQ(badgesOnFarm(), 0);
    // Unlike the investment, abandoning a farm fetches the map again, and so the view leaves
    // farm9.
    EXPECT_TRUE(isCentred("city102")) << "a fetched map ends on the own city";
    tapOnMap("farm9");
    EXPECT_TRUE(shows(_("world_farm_alliance", {{"name", ""}}))) << "a farm that no alliance holds";

    for (const int farmId : {3, 7}) {  // the second answer is that a war has been declared already
        open<SceneWorld>();
        tapOnMap("farm" + std::to_string(farmId));
        EXPECT_FALSE(isEnabled("button_harvest") || shows("0/3"));
        picture("SceneWorldFarm-foreign");
        tap("button_attack");
        expectRequest(C_WORLD_APPLAYWAR, {{"farmId", farmId}});
        EXPECT_EQ(screenName(), "SceneActivity");
        // Farm 3 is expected in both rounds. The application for farm 7 changes nothing and leads
        // to the same screen, where the war declared first is listed and the refusal is not shown.
        EXPECT_TRUE(shows(standin::placeName(world(), WarKind::Farm, 3)));
        EXPECT_FALSE(shows("exception_912005"));
    }
}

TEST_F(WorldMapJourney, OffersWhatTheServerAllows) {
    struct Case {
        int gray, migrateError, investError;
        // In the order enter, move, invest, invade. A gray city leaves only enter; otherwise
        // migrateError turns off move and investError turns off invest, each without touching the
        // other buttons.
        std::array<bool, 4> enabled;
    };
    startInCity(35);
    tap("city_menu_world");
    for (const Case& flags :
         {Case{1, 0, 0, {true, false, false, false}}, Case{0, 2, 1, {true, false, false, true}},
          Case{0, 0, 1, {true, true, false, true}}}) {
        // Holds for the next reply alone, so each round sets it again before tapping the city.
        rewriteNext(S_WORLD_CITY, [&](const Value& reply) {
            reply["city"].set("gray", flags.gray);
            reply["city"].set("migrateError", flags.migrateError);
            reply["city"].set("investError", flags.investError);
        });
        tap("city102");
        EXPECT_EQ((std::array{isEnabled("button_enter"), isEnabled("button_move"), isEnabled("button_invest"),
                              isEnabled("button_invade")}),
                  flags.enabled);
        tap("returnButton");
    }

    // A refused panel offers no actions, but its return button must still lead to the map.
    refuseNext(S_WORLD_CITY, 1);
    tap("city102");
    acceptDialog("exception_916001");
    EXPECT_FALSE(shows("button_enter"));
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneWorld");
}

TEST_F(WorldMapJourney, DrawsOnlyWhatTheWorldInfoHoldsAndShowsTheNextAccountItsOwn) {
    startInCity(35);
    replaceNext(
        S_WORLD_GETINFO,
        {{"citys", {{"102", {{"id", "102"}, {"canAreaWar", 1}, {"countryId", "../1"}}}}},
         {"farms", Value::array({{{"id", 11}}, {{"id", "3"}, {"badgeLevel", 2}, {"badgeId", "../x"}}})}});
    tap("city_menu_world");
    EXPECT_TRUE(isEnabled("city102") && shows("image/world/magicG.png"));
    EXPECT_FALSE(isEnabled("city103") || findAnywhere("image/world/magicR.png"));
    EXPECT_TRUE(findAnywhere("farm3") && !findAnywhere("farm1"));

    open<SceneWorld>(false, false);
    EXPECT_EQ(allSent(C_WORLD_GETINFO).size(), 2U);
    EXPECT_EQ(screen<SceneWorld>()->sc->contentBox()->position(), Point());
    client.libLogin.logout();
    // Logging out has to drop the stored map, or the next account would be shown the last one's
    // world; the third request proves that it was fetched again.
    startInCity({.passport = "next@example.com", .character = {.level = 35}});
    tap("city_menu_world");
    EXPECT_EQ(allSent(C_WORLD_GETINFO).size(), 3U) << "the world as the last account saw it";
}

}  // namespace
}  // namespace kingdoms
