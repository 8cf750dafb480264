#pragma once

#include "scenes/tasks/tasks/TaskPage.h"

namespace kingdoms {

/// The daily tasks on offer, with the week's record and the button that draws new ones.
class DailyTaskPage : public TaskPage {
public:
    DailyTaskPage(Stage& onStage, SceneTaskList& of);

private:
    void fill(const Value& reply) override;
    void dailyRenderer(ListItem* row, const Value& entry);
    void toSceneTask(const Value& entry, const Value& reply);
    void refresh();

    Label* timesLimit_;
    IconLabel* refreshGold_;
    Weak<Group> record_;
    Weak<List<>> list_;
};

}  // namespace kingdoms
