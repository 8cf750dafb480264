#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// What the screens of heroes and gear look like alike.
namespace layout {

/// Where a tab bar begins.
inline constexpr Point kTabs{18, 3};
/// The top of the row of resources above the frame.
inline constexpr double kHeaderY = 6;
inline constexpr Point kPurse{277, kHeaderY};
/// The middle of the row of buttons below it.
inline constexpr double kFooterY = 290;

inline constexpr TextStyle kTitle{
    .size = 16, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack};
inline constexpr TextStyle kHeading{.size = 13, .font = Font::Bold, .color = LibUI::darkGoldColor};
inline constexpr TextStyle kBody{.size = 13, .color = LibUI::brightYellowColor};
inline constexpr TextStyle kHint{.size = 12, .color = {150, 178, 176}};

constexpr TextStyle coloured(TextStyle style, Color color) {
    style.color = color;
    return style;
}

constexpr TextStyle boxed(TextStyle style, double width, Align align = Align::Left) {
    style.width = width;
    style.align = align;
    return style;
}

/// The side bars and the frame, and a title where a tab bar would otherwise be. The frame is taller
/// than the usual one, to hold the board of a formation and the six slots of gear.
void addFrame(Screen& screen, const std::string& title = {});
/// An icon and an amount in a hollow, 94 wide.
IconLabel* addAmount(LibComponent& kit, Group* parent, Point at, int frame, const Value& amount);
/// An icon and a price.
IconLabel* addPrice(LibComponent& kit, Group* parent, Point at, int frame, const Value& price = {});
/// A text on a dark plate along the bottom of a square picture.
void addFootnote(Group* parent, const Rect& picture, const std::string& text,
                 std::string_view plate = "image/gear/priceBg.png");
/// Darkens the screen and swallows its touches, for a dialog that goes with the screen.
void addShade(Group* parent);

}  // namespace layout

}  // namespace kingdoms
