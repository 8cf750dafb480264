#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneBattlefield(bool /*showName*/, bool /*showConquest*/) {
    return notBuilt("SceneBattlefield");
}

SceneBase* AppNavigator::sceneTeamJoin() {
    return notBuilt("SceneTeamJoin");
}

SceneBase* AppNavigator::sceneBattlePVPArea() {
    return notBuilt("SceneBattlePVPArea");
}

SceneBase* AppNavigator::sceneBattlePVPMine() {
    return notBuilt("SceneBattlePVPMine");
}

}  // namespace kingdoms
