/*
 * Draws the pieces that the lists and the detail screens have in common: star rows, row
 * backgrounds, gear pictures and the strip of the weekly record. They are free functions that add
 * to a parent given by the caller and take the libraries they need as arguments, so a page and a
 * screen can both use them.
 */
#include "scenes/tasks/tasks/taskParts.h"

#include <fmt/core.h>

#include "ui/windows/ToolEquipTip.h"

namespace kingdoms::taskParts {

// Five stars become two light pictures and a dark one. A negative count draws nothing but still
// returns a group, so a caller can place the result in any case.
Group* addStarRow(Group* parent, Point at, int count) {
    constexpr int kMostStars = 70;
    constexpr double kPitch = 17;
    constexpr double kLongestRow = 150;

    // A count sent as millions drew millions of pictures and hung the screen.
    count = std::clamp(count, 0, kMostStars);
    // Rounded up, so that an odd star gets a picture. Up to eight pictures keep the pitch of 17;
    // more move closer together, and the 35 of a full 70 stars stand about 4.3 apart. The max()
    // avoids a division by zero for an empty row.
    const int pictures = (count + 1) / 2;
    // A week's long record ran over the gold beside it.
    const double pitch = std::min(kPitch, kLongestRow / std::max(1, pictures));
    Group* row = parent->addGroup(at.x, at.y);
    for (int i = 0; i < pictures; ++i) {
        row->addImage(i < count / 2 ? "image/task/star_light.png" : "image/task/star_dark.png",
                      {.x = i * pitch, .point = Anchor::CenterLeft});
    }
    return row;
}

Node* addRowBackground(LibUI& libUI, Group* row, double height, bool selected) {
    return libUI.newImage(
        {.parent = row,
         .point = Anchor::TopLeft,
         .width = kListArea.width,
         .height = height,
         .imgPath = selected ? "image/task/selectedRow.png" : "image/battlefield/lightRendererBg.png",
         .cuts = {16, 245, 12, 27}});
}

// The tap handler keeps a reference to the gear, so the gear must live as long as the picture; a
// row of the gear table is meant, not a local copy.
void addGearButton(Toolkit& toolkit, Group* parent, Point at, const data::GearType& gear) {
    Group* picture = toolkit.gameKit.gearIcon(
        gear,
        {.parent = parent, .x = at.x, .y = at.y, .point = Anchor::Center, .size = 40, .name = "gearReward"});
    picture->onTap([&libUI = toolkit.libUI, &gear](const TouchEvent& /*tap*/) {
        libUI.playClick();
        libUI.openWindow<ToolEquipTip>(gear);
        return true;
    });
}

Group* addWeeklyRecord(Screen& screen, Group* parent, double y, int taskDailyStar) {
    Group* strip = parent->addGroup(0, y);
    strip->addImage("image/task/titleBg.png", {.x = kContentCenter.x});
    strip->addText(screen._("task_weeklyRecord"), {44, -9},
                   {.size = 13, .color = LibUI::darkGoldColor, .shadow = kBlack});
    // The stars start at 168 and the gold at 346, which leaves room for the 150 that addStarRow()
    // allows a row.
    addStarRow(strip, {168, 0}, taskDailyStar);
    screen.libComponent.iconLabel({.parent = strip,
                                   .x = 346,
                                   .y = -10,
                                   .frame = icon::kGold,
                                   .text = screen.model.getUser()["goldCoin"],
                                   .offset = 2});
    return strip;
}

// The total is the task's star value: a value of 2 for a task with three stars begins with "2/3".
std::string progressOf(const Services& services, const Value& entry, const data::DailyTask& task) {
    return fmt::format("{}/{}{}", entry["value"].asInt(), task.star, services._("task_time"));
}

}  // namespace kingdoms::taskParts
