#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneAlliance() {
    return notBuilt("SceneAlliance");
}

SceneBase* AppNavigator::sceneAllianceList() {
    return notBuilt("SceneAllianceList");
}

}  // namespace kingdoms
