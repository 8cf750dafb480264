#pragma once

#include "ui/Screen.h"

/// What the task screens have in common.
namespace kingdoms::taskParts {

enum class Tab { Main = 1, Daily, Event, Hot };

/// The place of a list within the frame.
inline constexpr Rect kListArea{28, 53, 424, 202};
inline constexpr double kRowHeight = 40;
inline constexpr std::size_t kFewestRows = 6;

/// A light star for every two of `count`, and a dark one for an odd one; placed by its left middle.
Group* addStarRow(Group* parent, Point at, int count);
Node* addRowBackground(LibUI& libUI, Group* row, double height, bool selected = false);
/// A gear's picture, 40 across and centred, that opens the gear's card.
void addGearButton(Toolkit& toolkit, Group* parent, Point at, const data::GearType& gear);
/// The strip with the week's stars and the player's gold, its middle at `y`.
Group* addWeeklyRecord(Screen& screen, Group* parent, double y, int taskDailyStar);

/// "2/3 times".
std::string progressOf(const Services& services, const Value& entry, const data::DailyTask& task);

}  // namespace kingdoms::taskParts
