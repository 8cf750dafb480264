/*
 * Builds the task screen with its four pages and a tab bar over them. A page is created without
 * data and asks the server for it when the bar reports its tab, so coming back to a tab loads it
 * afresh.
 */
#include "scenes/tasks/tasks/SceneTaskList.h"

#include "scenes/tasks/tasks/DailyTaskPage.h"
#include "scenes/tasks/tasks/EventPage.h"
#include "scenes/tasks/tasks/HotTaskPage.h"
#include "scenes/tasks/tasks/MainTaskPage.h"

namespace kingdoms {
namespace {

/// Players of the first world city have no daily tasks and no events yet.
constexpr int kFirstCity = 1;

}  // namespace

void SceneTaskList::init(taskParts::Tab tab, int lastOpened) {
    // The pages read this when their lists are built, so it is set before any of them can be
    // requested.
    selectIndex = lastOpened;
    addFrame();
    Group* viewPort = ui->addGroup();
    // The order must be that of taskParts::Tab, which counts from 1: an event index of 3 picks
    // pages[2], the event page. For a novice two labels are blank, but all four pages stay, so the
    // indexes still fit.
    const std::array<TaskPage*, 4> pages{viewPort->add<MainTaskPage>(*this),
                                         viewPort->add<DailyTaskPage>(*this), viewPort->add<EventPage>(*this),
                                         viewPort->add<HotTaskPage>(*this)};

    const bool isNovice = model.getUser()["cityId"].asInt() == kFirstCity;
    libUI.newTabBar({
        .parent = ui,
        .x = 18,
        .y = 9,
        .labels = {_("task_main"), isNovice ? "" : _("task_daily"), isNovice ? "" : _("task_event"),
                   _("task_hot")},
        .initialIndex = static_cast<int>(tab),
        .viewPort = viewPort,
        .changeHandler = [pages](const TabEvent& event) { pages.at(event.index - 1)->request(); },
    });
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});
    showGuides();
}

void SceneTaskList::showGuides() {
    if (model.tutorialStep() != 0) return;
    // At step 0, a first building above level 1 leads to guide 9 and ends here; otherwise guide 5
    // is shown and marker 6 is set.
    if (model.getUserObject()["userBuildings"].at(0)["level"].asInt() > 1) return showGuide(9);
    showGuide(5);
    model.newbie = tables.guideMarker(6);
}

}  // namespace kingdoms
