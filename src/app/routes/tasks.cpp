#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneTaskList() {
    return notBuilt("SceneTaskList");
}

SceneBase* AppNavigator::sceneBox(int /*tab*/) {
    return notBuilt("SceneBox");
}

SceneBase* AppNavigator::sceneActivity() {
    return notBuilt("SceneActivity");
}

SceneBase* AppNavigator::sceneTurntable() {
    return notBuilt("SceneTurntable");
}

void AppNavigator::openWindowPrepaidSuccess() {
    notBuilt("WindowPrepaidSuccess");
}

}  // namespace kingdoms
