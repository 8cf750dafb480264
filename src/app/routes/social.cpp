/*
 * Builds the two alliance scenes through the client's libScene; neither takes any arguments from
 * the caller.
 */
#include "app/AppNavigator.h"
#include "scenes/social/alliance/SceneAlliance.h"
#include "scenes/social/alliance/SceneAllianceList.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneAlliance() {
    return client_.libScene.build<SceneAlliance>();
}

SceneBase* AppNavigator::sceneAllianceList() {
    return client_.libScene.build<SceneAllianceList>();
}

}  // namespace kingdoms
