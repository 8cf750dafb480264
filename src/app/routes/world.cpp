#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneWorld(bool /*useCache*/, bool /*ownerCity*/) {
    return notBuilt("SceneWorld");
}

SceneBase* AppNavigator::sceneArea(std::optional<int> /*zoneId*/, std::optional<int> /*cityId*/) {
    return notBuilt("SceneArea");
}

SceneBase* AppNavigator::sceneMineWar() {
    return notBuilt("SceneMineWar");
}

}  // namespace kingdoms
