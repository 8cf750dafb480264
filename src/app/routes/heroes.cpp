/*
 * Builds the hero, gear and armory scenes through the client's libScene, turning plain tab numbers
 * into each scene's own Tab type.
 */
#include "app/AppNavigator.h"
#include "scenes/heroes/gear/SceneArmoryDetail.h"
#include "scenes/heroes/gear/SceneGear.h"
#include "scenes/heroes/hall/SceneHero.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneHero(int tab) {
    return client_.libScene.build<SceneHero>(static_cast<SceneHero::Tab>(tab));
}

SceneBase* AppNavigator::sceneGear(int tab) {
    return client_.libScene.build<SceneGear>(static_cast<SceneGear::Tab>(tab));
}

SceneBase* AppNavigator::sceneArmoryDetail(int emporiumId) {
    data::EmporiumItem* item = client_.tables.emporiums.find(emporiumId);
    const auto look = GearLook::of(client_.tables, emporiumId, {});
    // Both lookups must succeed: otherwise the result is null, and callers have to expect that.
    return item && look ? client_.libScene.build<SceneArmoryDetail>(*item, *look) : nullptr;
}

}  // namespace kingdoms
