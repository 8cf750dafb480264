#pragma once

#include "ui/Screen.h"

/// What the alliance screens look like alike.
namespace kingdoms::allianceParts {

/// The middle of the row of buttons below the frame.
inline constexpr double kFooterY = 290;
/// The side of a cell in a grid of badges.
inline constexpr double kCell = 69;

inline constexpr TextStyle kTitle{
    .size = 17, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack};
inline constexpr TextStyle kHeading{
    .size = 13, .font = Font::Bold, .color = LibUI::darkGoldColor, .shadow = kBlack};
inline constexpr TextStyle kBody{.color = LibUI::brightYellowColor};

/// Where one line of text goes: its `point` lies at (x, y).
struct Line {
    Units x;
    Units y;
    Units width;
    Anchor point = Anchor::CenterLeft;
};

/// A text too long for the line is set smaller.
Text* addFitted(Group* parent, const Line& line, const std::string& text, const TextStyle& style = kBody);
/// "Name  Lv.12", from a record's `name` and `level`.
std::string nameLine(const Value& record);

/// The side bars and a thin-rimmed panel, which has more room for a list than the usual frame.
void addPanel(Screen& screen, const std::string& title = {});

/// The hanging standard that displays a badge, 132 by 150. Returns where the badge's centre belongs.
Point addStandard(Group* parent, Point topLeft);
/// The line below a badge that hangs on a standard.
void addStandardCaption(Group* parent, Point badge, const std::string& text);

struct BadgeSize {
    double ground = 0;
    double badge = 0;
};

inline constexpr BadgeSize kLargeBadge{90, 60};

/// A badge on the ground of its level. What is not a whole number draws nothing.
void addBadge(LibUI& libUI, Group* parent, Point center, const Value& badgeId, const Value& badgeLevel,
              BadgeSize size = kLargeBadge);
/// Draws nothing for an unknown country.
void addFlag(Group* parent, Point center, const data::Country* country);
void addCityShape(LibUI& libUI, Group* parent, Point center, const Value& shape, double size);
void addTechIcon(LibUI& libUI, Group* parent, Point center, const Value& typeId, double size);

/// Whether both are one id, each as a number or its text.
bool isSameId(const Value& first, const Value& second);

}  // namespace kingdoms::allianceParts
