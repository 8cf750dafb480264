/*
 * Shows the running event as one tab of the task screen. The constructor builds the labels, the
 * timer and the collect button once, and fill() later writes the values of a reply into them; the
 * picture and the contents of the reward area are made anew. fill() also stores the reply in the
 * model, and showRanking() takes the list of players from there.
 */
#include "scenes/tasks/tasks/EventPage.h"

#include <fmt/core.h>

#include <cstdint>

#include "base/numbers.h"
#include "scenes/tasks/tasks/SceneTaskRank.h"

namespace kingdoms {
namespace {

constexpr double kTextColumn = 180;
constexpr double kRankRow = 144;
constexpr double kRewardRow = 228;

}  // namespace

EventPage::EventPage(Stage& onStage, SceneTaskList& of) : TaskPage(onStage, of, protocol::C_TASK_ACTIVITY) {
    eventTitle_ = addText("", {kTextColumn, 58},
                          {.size = 17, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    diffTime_ = libComponent.timerLabel(
        {.parent = this, .x = 364, .y = 60, .fontSize = 14, .textColor = LibUI::blueColor});
    eventDesc_ =
        addText("", {kTextColumn, 88}, {.size = 13, .color = LibUI::brightYellowColor, .width = 268});
    order_ = addFigure("task_rank", kRankRow);
    points_ = addFigure("task_myPoints", kRankRow + 24);
    libUI.newLabel({.parent = this,
                    .x = 330,
                    .y = kRankRow,
                    .text = _("task_viewOthers"),
                    .textColor = LibUI::blueColor,
                    .align = Align::Right,
                    .bounds = {0, 0, 118, 20},
                    .underLine = true,
                    .linkHandler = [this] { showRanking(); }});

    libComponent.contentBgContainer({.parent = this, .x = 240, .y = kRewardRow, .width = 424, .height = 48});
    // The group starts at 218, 10 above kRewardRow. The box and the button are children of the
    // page and not of this group, so showReward() can empty it without losing them.
    rewardArea_ = addGroup(46, kRewardRow - 10);
    collcetButton_ = libComponent.blueSmallButton({
        .parent = this,
        .x = 398,
        .y = kRewardRow,
        .text = _("task_collect"),
        .onRelease =
            [this] {
                // The page is not requested again after a collect, so the callback itself has to
                // turn the button off.
                screen.act(protocol::C_TASK_ACTIVITYCOLLECT, {},
                           [this] { collcetButton_->setEnabled(false); });
            },
    });
}

// Puts the caption at 180 and an empty label at 276, and returns the label so that fill() can set
// its text.
Label* EventPage::addFigure(std::string_view captionKey, double y) {
    addText(_(captionKey), {kTextColumn, y}, {.color = LibUI::darkGoldColor});
    return libUI.newLabel(
        {.parent = this, .x = kTextColumn + 96, .y = y, .textColor = kWhite, .align = Align::Left});
}

void EventPage::fill(const Value& reply) {
    const data::Event* event = tables.eventTable.find(reply["activityId"]);
    // A reply whose id is not in the table ends here, before anything has changed: the former
    // texts stay, and so does the reply stored in the model.
    if (!event) return;

    // The page outlives a reply, so without this the pictures of successive replies would pile up.
    removeNode(picture_);
    picture_ = addImage(fmt::format("image/task/event{}.png", event->id),
                        {.x = 30, .y = 58, .point = Anchor::TopLeft});
    eventTitle_->setText(event->name);
    eventDesc_->setText(event->desc);
    // The timer gets a length and not an end. Both times come from the reply, so the device's
    // clock plays no part: an endTime of 5000 and a serverTime of 4400 give 600.
    diffTime_->start(saturate<std::int64_t>(reply["endTime"].asNumber() - reply["serverTime"].asNumber()));
    order_->setText(reply["order"].asText("-"));
    points_->setText(reply["integral"].asText("0"));
    showReward(*event, reply);
    model.set({events::reply(protocol::S_TASK_ACTIVITY), reply});
}

// The stored reply may be that of an earlier visit, until this one's has come.
void EventPage::showRanking() {
    libScene.open<SceneTaskRank>(model[protocol::S_TASK_ACTIVITY]["orderList"]);
}

void EventPage::showReward(const data::Event& event, const Value& reply) {
    // With a pointsLimit of 100, 80 points show the requirement and a disabled button. 100 points
    // show the award, and the button works unless isGet is 1.
    const bool earned = reply["integral"].asNumber() >= event.pointsLimit;
    collcetButton_->setEnabled(earned && reply["isGet"].asInt() != 1);
    rewardArea_->removeChildren();
    const Text* caption = rewardArea_->addText(
        earned ? _("common_reward") : _("task_requirePoints", {{"num", event.pointsLimit}}), {},
        {.color = LibUI::darkGoldColor});
    if (earned)
        libComponent.iconLabel({.parent = rewardArea_,
                                .x = caption->width() + 12,
                                .frame = icon::kSilver,
                                .text = reply["award"],
                                .offset = 2});
}

}  // namespace kingdoms
