/*
 * Shows the daily tasks with the week's stars above them, and the number finished today and the
 * price of new tasks below. The constructor builds the fixed parts with empty figures, and fill()
 * supplies the list and the numbers from each reply. Tapping a task opens its own screen, while
 * the refresh button pays for new tasks and then requests the list again.
 */
#include "scenes/tasks/tasks/DailyTaskPage.h"

#include "scenes/tasks/tasks/SceneTask.h"

namespace kingdoms {

using namespace taskParts;

namespace {

constexpr double kDailyRowHeight = 37;
constexpr double kHeaderRow = 64;
constexpr double kFooterRow = 290;
constexpr int kDefaultRefreshPrice = 10;

}  // namespace

DailyTaskPage::DailyTaskPage(Stage& onStage, SceneTaskList& of)
    : TaskPage(onStage, of, protocol::C_TASK_DAILYTASKLIST) {
    const TextStyle caption{.size = 13, .color = LibUI::darkGoldColor, .shadow = kBlack};
    // Stands in with 0 stars until the first reply, when fill() replaces it.
    record_ = addWeeklyRecord(screen, this, kHeaderRow, 0);
    const Text* today = addText(_("task_questsCompletedToday"), {22, kFooterRow - 9}, caption);
    // Placed from the caption's right edge, so the figure follows it whatever the length of the
    // translation.
    timesLimit_ = libUI.newLabel({.parent = this,
                                  .x = today->boundsInParent().right() + 6,
                                  .y = kFooterRow - 9,
                                  .size = 13,
                                  .textColor = kWhite,
                                  .shadowColor = kBlack,
                                  .align = Align::Left});
    refreshGold_ = libComponent.iconLabel(
        {.parent = this, .x = 268, .y = kFooterRow - 10, .frame = icon::kGold, .offset = 2});
    libUI.newImageButton({.parent = this,
                          .x = 360,
                          .y = kFooterRow,
                          .imgPath = "image/button/refreshBtn.png",
                          .onRelease = [this] { refresh(); }});
}

// The old list goes first, so a reply without userTasks leaves no tasks on the page. The weekly
// record and the figures in the footer then stay as they were. The click handler keeps the reply,
// because the week's figures belong to it and not to the single entry.
void DailyTaskPage::fill(const Value& reply) {
    removeNode(list_);
    if (!reply.has("userTasks")) return;

    list_ = libUI.newList({
        .parent = this,
        .x = kListArea.x,
        .y = 80,
        .width = kListArea.width,
        .height = 176,
        .cellWidth = kListArea.width,
        .cellHeight = kDailyRowHeight,
        .data = reply["userTasks"].items(),
        .selectable = true,
        .selectedIndex = 0,
        .renderer = [this](ListItem* row, const Value& entry) { dailyRenderer(row, entry); },
        .clickHandler = [this, reply](const ListEvent<>& event) { toSceneTask(event.data, reply); },
    });
    // The record is drawn for a given number of stars, so a new number means a new record in place
    // of the old one.
    removeNode(record_);
    record_ = addWeeklyRecord(screen, this, kHeaderRow, reply["userExtend"]["taskDailyStar"].asInt());
    // A missing number counts as 0: without taskDailyFinish and with a sum of 10, the label reads
    // "0/10".
    timesLimit_->setText(reply["userExtend"]["taskDailyFinish"].asText("0") + "/" +
                         reply["taskDailySum"].asText("0"));
    refreshGold_->setValue(reply["refreshDailyGold"]);
}

void DailyTaskPage::dailyRenderer(ListItem* row, const Value& entry) {
    addBackgrounds(row, kDailyRowHeight);
    const data::DailyTask* task = tables.dailyTaskTable.find(entry["taskId"]);
    // A task that the table does not know leaves a row with backgrounds only, and toSceneTask()
    // ignores a tap on it for the same reason.
    if (!task) return;
    addTitle(row, task->name, kDailyRowHeight);
    addStarRow(row, {236, kDailyRowHeight / 2}, entry["star"].asInt());
    // Progress is written only for entries whose state is something other than "0".
    if (entry["state"].asText() == "0") return;
    row->addText(progressOf(*this, entry, *task), {}, {.size = 13, .color = LibUI::blueColor})
        ->place(Anchor::CenterRight, kListArea.width - 18, kDailyRowHeight / 2);
}

void DailyTaskPage::toSceneTask(const Value& entry, const Value& reply) {
    data::DailyTask* task = tables.dailyTaskTable.find(entry["taskId"]);
    if (!task) return;
    // Bundles the week's star count with the price of finishing at once, both read from the reply
    // that filled the list.
    const SceneTask::Week week{reply["userExtend"]["taskDailyStar"].asInt(),
                               reply["quickFinishGold"].asNumber()};
    libScene.open<SceneTask>(entry, *task, screen.selectIndex, week);
}

// The gold is checked against the price in the static data, or against 10 if there is none there,
// and not against the figure on the label, which comes from the reply. If the player lacks the
// gold, nothing is sent. Otherwise the list is requested again once the action is done, and fill()
// shows the new tasks.
void DailyTaskPage::refresh() {
    if (model.checkLackingGold(
            model.firstPrice(data::staticInfo::ID_REFRESH_DAILYTASK).value_or(kDefaultRefreshPrice)))
        return;
    screen.act(protocol::C_TASK_DAILYREFRESH, {}, [this] { request(); });
}

}  // namespace kingdoms
