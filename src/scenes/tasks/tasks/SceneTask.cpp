/*
 * Shows one main or daily task, with an init() for each kind. Both store the entry first, because
 * the header, the actions and send() read it from entry_. A main task has one button, whereas the
 * buttons of a daily task depend on its state. The requests go through send(), which opens the
 * list again once the server has accepted.
 */
#include "scenes/tasks/tasks/SceneTask.h"

namespace kingdoms {

using namespace taskParts;

void SceneTask::init(const Value& entry, const data::MainTask& task, int selectIndex) {
    entry_ = entry;
    addSheet(task.name, Tab::Main, selectIndex);
    addStarRow(ui, {}, task.star)->place(Anchor::Center, kContentCenter.x, 52);
    addDescription(66, task.target, task.desc);
    addReward(icon::kSilver, task.reward, task.equipId);

    // Captures the task by reference, so the table row has to outlive this screen's request.
    const auto announce = [this, &task] { libUI.popUpTip(_("task_complete", {{"num", task.reward}})); };
    libComponent
        .okButton({.parent = ui,
                   .x = kActionButton.x,
                   .y = kActionButton.y,
                   .onRelease = [this, announce] { send(protocol::C_TASK_COMPLETE, announce); }})
        ->setEnabled(entry["isFinish"].asInt() != 0);
}

void SceneTask::init(const Value& entry, data::DailyTask& task, int selectIndex, const Week& week) {
    entry_ = entry;
    // The reward depends on the player's level and is written into the task itself, which is why
    // the parameter is not const. It has to be set before addReward() below reads it.
    task.reward = task.rewardAt(model.getUser()["level"].asInt());
    addSheet(task.name, Tab::Daily, selectIndex);
    addDailyHeader(task, week);
    // The description starts at 96 and not at 66 as for a main task, since the header's two rows
    // take up the space down to there.
    addDescription(96, task.target, task.desc);
    addReward(icon::kExploit, *task.reward, task.equipId);
    addDailyActions(week);
}

void SceneTask::addDailyHeader(const data::DailyTask& task, const Week& week) {
    constexpr double kRecordRow = 56;
    constexpr double kTaskRow = 83;
    addWeeklyRecord(*this, ui, kRecordRow, week.taskDailyStar);
    addStarRow(ui, {42, kTaskRow}, task.star);
    ui->addText(progressOf(*this, entry_, task), {}, {.color = LibUI::blueColor})
        ->place(Anchor::CenterRight, 438, kTaskRow);
}

void SceneTask::addReward(int iconFrame, int amount, int equipId) {
    addAmount(ui, 124, iconFrame, 1.3, amount);
    // A task whose equipId is not in the gear table shows the amount alone.
    if (const data::GearType* gear = tables.gearTypes.find(equipId))
        addGearButton(*this, ui, {250, kRewardRow}, *gear);
}

// Picks the buttons by state. State "0" offers to accept and nothing else; a finished task offers
// its reward; a task under way can be finished for gold or cancelled. The order matters, as
// isFinish is looked at just for a task that is past state "0".
void SceneTask::addDailyActions(const Week& week) {
    const auto [x, y] = kActionButton;
    if (entry_["state"].asText() == "0") {
        libComponent.defaultButton(
            {.parent = ui, .x = x, .y = y, .text = _("button_accept"), .onRelease = [this] {
                 send(protocol::C_TASK_DAILYACCEPT);
             }});
        return;
    }
    if (entry_["isFinish"].asInt() != 0) {
        libComponent.okButton(
            {.parent = ui, .x = x, .y = y, .onRelease = [this] { send(protocol::C_TASK_DAILYCOMPLETE); }});
        return;
    }

    // The price from the model goes first, and the one that came with the daily list stands in
    // when the model has none. The same value is shown, checked and captured by the button.
    const double price =
        model.firstPrice(data::staticInfo::ID_FINISH_DAILYTASK).value_or(week.quickFinishGold);
    libComponent.iconLabel(
        {.parent = ui, .x = 138, .y = y - 10, .frame = icon::kGold, .text = price, .offset = 2});
    libUI.newButton({
        .parent = ui,
        .x = x - 102,
        .y = y,
        .width = 104,
        .buttonColor = ButtonColor::Blue,
        .text = _("task_forceFinish"),
        .onRelease =
            [this, price] {
                if (!model.checkLackingGold(price)) send(protocol::C_TASK_DAILYFORCEFINISH);
            },
    });
    libComponent.defaultButton(
        {.parent = ui, .x = x, .y = y, .text = _("button_cancel"), .onRelease = [this] {
             send(protocol::C_TASK_DAILYCANCEL);
         }});
}

// The list is opened before `afterwards` runs, so a tip follows the change of screen. The daily
// actions pass no `afterwards`, hence the test for an empty one.
void SceneTask::send(int op, Action afterwards) {
    act(op, {{"taskId", entry_["id"]}}, [this, afterwards = std::move(afterwards)] {
        toTaskList();
        if (afterwards) afterwards();
    });
}

}  // namespace kingdoms
