/*
 * Builds the world, area and mine war scenes through the client's libScene.
 */
#include "app/AppNavigator.h"
#include "scenes/world/SceneArea.h"
#include "scenes/world/SceneWorld.h"
#include "scenes/world/mineWar/SceneMineWar.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneWorld(bool useCache, bool ownerCity) {
    return client_.libScene.build<SceneWorld>(useCache, ownerCity);
}

// Either id may be left out; the scene gets the empty optional as it is.
SceneBase* AppNavigator::sceneArea(std::optional<int> zoneId, std::optional<int> cityId) {
    return client_.libScene.build<SceneArea>(zoneId, cityId);
}

SceneBase* AppNavigator::sceneMineWar() {
    return client_.libScene.build<SceneMineWar>();
}

}  // namespace kingdoms
