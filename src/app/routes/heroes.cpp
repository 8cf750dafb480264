#include "app/AppNavigator.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneHero(int /*tab*/) {
    return notBuilt("SceneHero");
}

SceneBase* AppNavigator::sceneGear(int /*tab*/) {
    return notBuilt("SceneGear");
}

SceneBase* AppNavigator::sceneArmoryDetail(int /*emporiumId*/) {
    return notBuilt("SceneArmoryDetail");
}

}  // namespace kingdoms
