#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneAlliance() {
    return notBuilt("SceneAlliance");
}

SceneBase* AppNavigator::sceneAllianceList() {
    return notBuilt("SceneAllianceList");
}

SceneBase* AppNavigator::sceneChat(const std::string& /*link*/) {
    return notBuilt("SceneChat");
}

SceneBase* AppNavigator::sceneMailList(int /*tab*/) {
    return notBuilt("SceneMailList");
}

SceneBase* AppNavigator::sceneComposeMail(const std::string& /*receiver*/, Action /*fun*/) {
    return notBuilt("SceneComposeMail");
}

}  // namespace kingdoms
