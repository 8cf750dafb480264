/*
 * Builds the task list, box, activity and turntable scenes through libScene, and opens the prepaid
 * success window through LibUI, which gives the caller nothing back.
 */
#include "app/AppNavigator.h"
#include "scenes/tasks/activities/SceneActivity.h"
#include "scenes/tasks/activities/SceneTurntable.h"
#include "scenes/tasks/shop/SceneBox.h"
#include "scenes/tasks/shop/WindowPrepaidSuccess.h"
#include "scenes/tasks/tasks/SceneTaskList.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneTaskList() {
    return client_.libScene.build<SceneTaskList>();
}

// The cast checks no range, so `tab` must already be the number of a SceneBox::Tab.
SceneBase* AppNavigator::sceneBox(int tab) {
    return client_.libScene.build<SceneBox>(static_cast<SceneBox::Tab>(tab));
}

SceneBase* AppNavigator::sceneActivity() {
    return client_.libScene.build<SceneActivity>();
}

SceneBase* AppNavigator::sceneTurntable() {
    return client_.libScene.build<SceneTurntable>();
}

void AppNavigator::openWindowPrepaidSuccess() {
    client_.state<LibUI>().openWindow<WindowPrepaidSuccess>();
}

}  // namespace kingdoms
