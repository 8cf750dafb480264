/*
 * Holds the parts that the detail screens share: the frame with the way back, the description box
 * and the amounts in the reward row. addSheet() notes the tab and the row that toTaskList() hands
 * to the list, so a screen calls it first; without it the way back would lead to the main tab.
 */
#include "scenes/tasks/tasks/TaskDetail.h"

#include "scenes/tasks/tasks/SceneTaskList.h"

namespace kingdoms {

void TaskDetail::addSheet(const std::string& title, taskParts::Tab tab, int selectIndex) {
    viewType_ = tab;
    selectIndex_ = selectIndex;
    addFrame(title);
    libComponent.contentBgContainer({.parent = ui, .x = 240, .y = kRewardRow, .width = 424, .height = 52});
    ui->addText(_("common_reward"), {}, {.font = Font::Bold, .color = LibUI::darkGoldColor})
        ->place(Anchor::CenterLeft, 40, kRewardRow);
    libComponent.returnButton({.parent = ui, .onRelease = [this] { toTaskList(); }});
}

void TaskDetail::addDescription(double top, const std::string& goal, const std::string& description) {
    constexpr double kBottom = 196;
    constexpr double kLeft = 136;
    constexpr double kWidth = 302;
    libComponent.contentBgContainer(
        {.parent = ui, .x = 28, .y = top, .point = Anchor::TopLeft, .width = 424, .height = kBottom - top});
    gameKit.watermark(ui, {kContentCenter.x, kBottom - 1});
    ui->addImage("image/task/decree.png", {.x = 82, .y = (top + kBottom) / 2});

    Group* texts = ui->addGroup();
    // The description follows 6 below the goal, or starts at the top when there is no goal, as
    // with hot tasks.
    double y = 0;
    if (!goal.empty())
        y = texts
                ->addText(goal, {},
                          {.size = 15, .font = Font::Bold, .color = LibUI::goldColor, .width = kWidth})
                ->height() +
            6;
    texts->addText(description, {0, y}, {.size = 13, .color = LibUI::brightYellowColor, .width = kWidth});
    const double room = kBottom - top - 12;
    // A short text is centred in the box and a long one starts at its top and scrolls. With `top`
    // at 66 the room is 118: a text 50 high moves down by 34 to 106, while one of 200 would give a
    // negative shift, which max() turns into 0.
    libUI.simpleScroller({.parent = ui,
                          .x = kLeft,
                          .y = top + 6 + std::max(0.0, (room - texts->height()) / 2),
                          .width = kWidth,
                          .height = room,
                          .content = texts});
}

void TaskDetail::addAmount(Group* parent, double x, int iconFrame, double iconScale, const Value& amount) {
    libUI.getIconSprite({.parent = parent, .x = x + 12, .y = kRewardRow, .frame = iconFrame})
        ->setScale(iconScale);
    Text* figures = parent->addText(amount.asText(), {}, {});
    figures->place(Anchor::CenterLeft, x + 29, kRewardRow);
    // The figures start at 29 and are kept within 62, so icon and amount end by 91 and fit the 95
    // wide slots of a hot task.
    figures->shrinkToWidth(62);
}

void TaskDetail::toTaskList() {
    libScene.open<SceneTaskList>(viewType_, selectIndex_);
}

}  // namespace kingdoms
