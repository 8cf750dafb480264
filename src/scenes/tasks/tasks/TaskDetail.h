#pragma once

#include "scenes/tasks/tasks/taskParts.h"

namespace kingdoms {

/// The sheet that shows one task of any kind: what it asks, what it pays, and the way back.
class TaskDetail : public Screen {
public:
    using Screen::Screen;

protected:
    static constexpr double kRewardRow = 228;
    static constexpr Point kActionButton{352, 290};

    /// `tab` and `selectIndex` are where the list opens again.
    void addSheet(const std::string& title, taskParts::Tab tab, int selectIndex);
    /// The box that fills the sheet from `top` down to the rewards; `goal` may be empty.
    void addDescription(double top, const std::string& goal, const std::string& description);
    void addAmount(Group* parent, double x, int iconFrame, double iconScale, const Value& amount);
    void toTaskList();

private:
    taskParts::Tab viewType_ = taskParts::Tab::Main;
    int selectIndex_ = 0;
};

}  // namespace kingdoms
