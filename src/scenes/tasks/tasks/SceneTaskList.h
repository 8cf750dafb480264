#pragma once

#include "scenes/tasks/tasks/taskParts.h"

namespace kingdoms {

/// The task screen: main tasks, daily tasks, the current event and hot tasks, a tab each.
class SceneTaskList : public Screen {
public:
    using Screen::Screen;

    /// `lastOpened` is the main or hot row that was opened last, or 0.
    void init(taskParts::Tab tab = taskParts::Tab::Main, int lastOpened = 0);

    /// Carried to a detail screen and back.
    int selectIndex = 0;

private:
    void showGuides();
};

}  // namespace kingdoms
