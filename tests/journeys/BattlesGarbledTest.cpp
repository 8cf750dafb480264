/*
 * Runs the battle screens on junk replies and checks that the player can still leave them. The
 * requests to garble are registered first, then the screens are opened and tapped through in turn.
 */
#include "scenes/battle/campaign/SceneBattleInfo.h"
#include "scenes/battle/teams/SceneBattleTeamInfo.h"
#include "standin/wars.h"
#include "support/BattlesJourney.h"
#include "support/GarbledJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;
using BattlesGarbledJourney = GarbledJourney<BattlesJourney>;

TEST_P(BattlesGarbledJourney, EveryScreenLeavesAWayOut) {
    const standin::Player& player = startInCity(40);
    garbleNext({C_CAMPAIPN, C_CAMPAIPN_INDEX, C_CAMPAIPN_ARMY_INFO, C_CAMPAIPN_TACTIC, C_CAMPAIPN_ATTACK,
                C_BATTLE_GET_GROUP_INFO, C_BATTLE_GET_LIST, C_BATTLE_GET_TEAMLIST, C_BATTLE_GETTEAMINFO,
                C_BATTLE_AREA_INSPIRE});
    openCampaigns();
    tapThroughAndLeave({"battlefieldButton2", "campaign1"});
    open<SceneBattleInfo>(*tables.battleArmyTable.find(107));
    tapThroughAndLeave({"button_strategy", "returnButton", "button_attack"});
    tapThroughAndLeave({"lobbyButton"});
    skip(31'000);
    open<SceneBattleTeamInfo>(*tables.battleArmyTable.find(121));
    tapThroughAndLeave({"battle_join", "returnButton", "battle_found", "okButton", "button_attack"});
    // Declared on the server just before the area war is opened, so that there is a war to cheer
    // for.
    declareWar(world(), player, standin::WarKind::Area, 201);
    tapThroughAndLeave({"activityButton", "areaWar", "goldCheerButton"});
}

// Each junk value runs the whole walk as a test of its own, named by junkName.
INSTANTIATE_TEST_SUITE_P(Junk, BattlesGarbledJourney, junkValues(), junkName);

}  // namespace
}  // namespace kingdoms
