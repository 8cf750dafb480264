/*
 * Each route builds a new scene through the client's LibScene and returns it, leaving it to the
 * caller to show it.
 */
#include "app/AppNavigator.h"
#include "scenes/battle/campaign/SceneBattlefield.h"
#include "scenes/battle/rooms/SceneBattlePVPArea.h"
#include "scenes/battle/rooms/SceneBattlePVPMine.h"
#include "scenes/battle/teams/SceneTeamJoin.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneBattlefield(bool showName, bool showConquest) {
    // showConquest travels on as playAnimation. Naming the fields keeps the two bools from being
    // swapped unnoticed.
    return client_.libScene.build<SceneBattlefield>(
        BattlefieldOptions{.showName = showName, .playAnimation = showConquest});
}

SceneBase* AppNavigator::sceneTeamJoin() {
    return client_.libScene.build<SceneTeamJoin>();
}

SceneBase* AppNavigator::sceneBattlePVPArea() {
    return client_.libScene.build<SceneBattlePVPArea>();
}

SceneBase* AppNavigator::sceneBattlePVPMine() {
    return client_.libScene.build<SceneBattlePVPMine>();
}

}  // namespace kingdoms
