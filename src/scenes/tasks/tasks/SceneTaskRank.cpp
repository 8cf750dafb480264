/*
 * Shows the ranking of the event as a list that cannot be selected from. The caller hands over the
 * players, so nothing is requested here, and the return button opens the task screen anew on its
 * event tab.
 */
#include "scenes/tasks/tasks/SceneTaskRank.h"

#include "scenes/tasks/tasks/SceneTaskList.h"

namespace kingdoms {

using namespace taskParts;

void SceneTaskRank::init(const Value& orderList) {
    addFrame(_("task_rankTitle"));
    // Six rows of 40 fill the height of 212, so a short or empty ranking is padded to that number
    // and leaves no gap.
    libUI.newList({
        .parent = ui,
        .x = kListArea.x,
        .y = 44,
        .width = kListArea.width,
        .height = 212,
        .cellWidth = kListArea.width,
        .cellHeight = kRowHeight,
        .data = padded(orderList.items(), kFewestRows),
        .renderer = [this](ListItem* row, const Value& entry) { rankRenderer(row, entry); },
    });
    libComponent.returnButton(
        {.parent = ui, .onRelease = [this] { libScene.open<SceneTaskList>(Tab::Event); }});
}

void SceneTaskRank::rankRenderer(ListItem* row, const Value& entry) {
    constexpr double kMiddle = kRowHeight / 2;
    addRowBackground(libUI, row, kRowHeight);
    // The background is drawn before this test so that padding rows look like the others. An entry
    // needs both its place and its points to be written out.
    if (!entry.has("order") || !entry.has("integle")) return;
    row->addText(entry["order"].asText(), {},
                 {.size = 16, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack})
        ->place(Anchor::Center, 32, kMiddle);
    row->addImage("image/task/buildingIcon.png", {.x = 80, .y = kMiddle});
    // Whole, a long name runs into the points.
    row->addText(Utils::cutTheWord(entry["userName"].asText(), 20, /*addDots=*/true), {},
                 {.color = LibUI::brightYellowColor})
        ->place(Anchor::CenterLeft, 106, kMiddle);
    row->addText(entry["integle"].asText() + _("task_jifen"), {}, {.color = LibUI::blueColor})
        ->place(Anchor::CenterRight, kListArea.width - 18, kMiddle);
}

}  // namespace kingdoms
