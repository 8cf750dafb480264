#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneSinglePVE(const std::string& /*hash*/, Action /*fun*/) {
    return notBuilt("SceneSinglePVE");
}

SceneBase* AppNavigator::sceneTutorialBattle(const Value& /*reply*/, Action /*fun*/) {
    return notBuilt("SceneTutorialBattle");
}

SceneBase* AppNavigator::sceneBattlePVP(const std::string& /*hash*/, Action /*fun*/, bool /*showWindow*/) {
    return notBuilt("SceneBattlePVP");
}

SceneBase* AppNavigator::sceneBattlefield(bool /*showName*/) {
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
