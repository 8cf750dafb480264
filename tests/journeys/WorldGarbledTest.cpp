/*
 * Opens the world, area, silver and mine war screens while garbled replies arrive, and checks
 * after each that the player can still get back to the city. Each test arms garbleNext before it
 * opens a screen, because the replies to the opening requests are among those to be garbled. Both
 * tests run once for each junk value of the suite at the end.
 */
#include "scenes/world/SceneArea.h"
#include "scenes/world/SceneSilver.h"
#include "scenes/world/SceneWorld.h"
#include "scenes/world/mineWar/SceneMineWar.h"
#include "support/GarbledJourney.h"
#include "support/WorldJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;

using WorldGarbledJourney = GarbledJourney<WorldJourney>;

TEST_P(WorldGarbledJourney, TheMapsAndTheirPanelsLeaveAWayOut) {
    const standin::Player& player = startInCity(39);
    garbleNext({C_WORLD_GETINFO, C_WORLD_CITY, C_WORLD_FARM}, {"id", "gray", "investError"});
    open<SceneWorld>();
    tapOnMap("city102");
    tap("button_invest");
    backOutToCity(*this);
    open<SceneWorld>();
    tapOnMap("farm3");
    backOutToCity(*this);

    garbleNext({C_CITY, C_CITY_INFO, C_CITY_IMMUNITY}, {"position", "userId"});
    open<SceneArea>();
    // Places repeat in groups of 16 and count from 1: position 16 gives place16, position 17 gives
    // (17 - 1) % 16 + 1 = place1.
    tapOnMap("place" + std::to_string((player.user.position - 1) % 16 + 1));
    tap("button_immunity");
    tapOk();
    backOutToCity(*this);

    garbleNext({C_CITY_SILVERORE}, {"position"});
    open<SceneSilver>(102);
    tapOnMap("mine3");
    backOutToCity(*this);
}

TEST_P(WorldGarbledJourney, TheMineWarLeavesAWayOut) {
    startInCity(39);
    garbleNext({C_MWARS_GET_INFO, C_MWARS_MOVE, C_MWARS_DIG, C_MWARS_INSPIRE, C_MWARS_VIEW},
               {"305", "306", "coordId"});
    open<SceneMineWar>();
    tap("move305");
    wait(1200);
    for (const char* control : {"digButton", "cheerButton", "aroundButton", "okButton"}) tap(control);

    for (const int number : {S_MWARS_START_ALLIANCE, S_MWARS_CHANGE, S_MWARS_COUNTRY_CHANGE, S_MWARS_BE_HARRY,
                             S_MWARS_DOUBLE_OUTPUT, S_MWARS_CHANGE_MAX, S_MWARS_BE_ATTACK}) {
        // The same fields go out with every message, whether it uses them or not. Only isSuccess
        // stays a proper value.
        const Value fields{{"coord", {{"305", junk()}}}, {"isSuccess", 1}};
        for (const char* key : {"strongCountry", "userName", "coolTime", "coordId", "silverFullNum", "hash",
                                "moveCoolTime", "curOrder"})
            fields.set(key, junk());
        push(number, fields);
    }
    waitFor("WindowError");
    tapOk();
    skip(6000, 100);
    tap("viewButton");
    backOutToCity(*this);
}

INSTANTIATE_TEST_SUITE_P(Junk, WorldGarbledJourney, junkValues(), junkName);

}  // namespace
}  // namespace kingdoms
