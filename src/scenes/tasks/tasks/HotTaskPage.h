#pragma once

#include "scenes/tasks/tasks/TaskPage.h"

namespace kingdoms {

/// The special offers that the server defines.
class HotTaskPage : public TaskPage {
public:
    HotTaskPage(Stage& onStage, SceneTaskList& of) : TaskPage(onStage, of, protocol::C_TASK_HOTTASKLIST) {}

private:
    void fill(const Value& reply) override;
    void hotRenderer(ListItem* row, const Value& entry);
    void toSceneTask(const Value& entry, int index);
};

}  // namespace kingdoms
