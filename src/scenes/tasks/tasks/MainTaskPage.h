/*
 * Declares the tab that is filled from the reply to C_TASK_LIST and joins its entries with the
 * main task table.
 */
#pragma once

#include "scenes/tasks/tasks/TaskPage.h"

namespace kingdoms {

/// The main line of tasks.
class MainTaskPage : public TaskPage {
public:
    MainTaskPage(Stage& onStage, SceneTaskList& of) : TaskPage(onStage, of, protocol::C_TASK_LIST) {}

private:
    void fill(const Value& reply) override;
    void mainRenderer(ListItem* row, const Value& entry);
    void toSceneTask(const Value& entry, int index);
    void complete(const Value& entry, const data::MainTask& task);
};

}  // namespace kingdoms
