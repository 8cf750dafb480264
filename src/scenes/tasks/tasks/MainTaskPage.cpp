/*
 * Lists the main tasks by joining each entry of the reply with its row in the main task table. An
 * entry whose taskId is not in that table gets a bare row that does not open.
 */
#include "scenes/tasks/tasks/MainTaskPage.h"

#include "scenes/tasks/tasks/SceneTask.h"

namespace kingdoms {

using namespace taskParts;

void MainTaskPage::fill(const Value& reply) {
    showRows(
        padded(reply["userTasks"].items(), kFewestRows),
        [this](ListItem* row, const Value& entry) { mainRenderer(row, entry); },
        [this](const ListEvent<>& event) { toSceneTask(event.data, event.index); });
}

void MainTaskPage::mainRenderer(ListItem* row, const Value& entry) {
    const data::MainTask* task = tables.mainTaskTable.find(entry["taskId"]);
    if (!task) return;
    addTitle(row, task->name);
    addStarRow(row, {236, kRowHeight / 2}, task->star);
    addCompleteButton(row, entry["isFinish"].asInt() != 0, [this, entry, task] { complete(entry, *task); });
}

void MainTaskPage::toSceneTask(const Value& entry, int index) {
    const data::MainTask* task = tables.mainTaskTable.find(entry["taskId"]);
    if (!task) return;
    screen.selectIndex = index;
    libScene.open<SceneTask>(entry, *task, index);
}

// The server is sent the entry's own id under the name taskId; the entry's taskId serves to find
// the table row. At tutorial step 0 the request also carries step 18, otherwise an empty value.
void MainTaskPage::complete(const Value& entry, const data::MainTask& task) {
    constexpr int kStepAfterFirstTask = 18;
    const Value nextStep = model.tutorialStep() == 0 ? Value(kStepAfterFirstTask) : Value();
    screen.act(protocol::C_TASK_COMPLETE, {{"taskId", entry["id"]}, {"guideSteps", nextStep}}, [this, &task] {
        request();
        libUI.popUpTip(_("task_complete", {{"num", task.reward}}));
    });
}

}  // namespace kingdoms
