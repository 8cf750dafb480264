/*
 * Makes the entry and city screens and the window opened over them. Where a scene takes a setting
 * through a field, it is made first, given the field, and only then initialised.
 */
#include "app/AppNavigator.h"
#include "scenes/city/CityHallUI.h"
#include "scenes/city/SceneMain.h"
#include "scenes/city/WindowSys.h"
#include "scenes/city/entry/SceneFirst.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneFirst() {
    return client_.libScene.build<SceneFirst>();
}

SceneBase* AppNavigator::sceneMain(bool showNews) {
    auto* city = client_.libScene.make<SceneMain>();
    // Must come before init(), which could not see it otherwise.
    city->showNews = showNews;
    city->init();
    return city;
}

SceneBase* AppNavigator::cityHallUI(int tab, Action fun) {
    auto* hall = client_.libScene.make<CityHallUI>();
    hall->fun = std::move(fun);
    hall->init(static_cast<CityHallUI::Tab>(tab));
    return hall;
}

void AppNavigator::openWindowSys(SceneBase* oldScene) {
    client_.state<LibUI>().openWindow<WindowSys>(oldScene);
}

}  // namespace kingdoms
