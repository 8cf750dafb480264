#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneFirst() {
    return notBuilt("SceneFirst");
}

SceneBase* AppNavigator::sceneMain(bool /*showNews*/) {
    return notBuilt("SceneMain");
}

SceneBase* AppNavigator::cityHallUI(int /*tab*/, Action /*fun*/) {
    return notBuilt("CityHallUI");
}

void AppNavigator::openWindowSys(SceneBase* /*oldScene*/) {
    notBuilt("WindowSys");
}

}  // namespace kingdoms
