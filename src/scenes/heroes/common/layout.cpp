/*
 * Adds the frame, amounts, footnotes and shade that the hero and gear screens share. The functions
 * keep no state: they place everything by their arguments and the constants in layout.h, and the
 * two that return a label leave later updates to the caller.
 */
#include "scenes/heroes/common/layout.h"

namespace kingdoms {

namespace layout {

void addFrame(Screen& screen, const std::string& title) {
    screen.addSideBars();
    screen.gameKit.framedPanel(
        {.parent = screen.ui, .x = 10, .y = 32, .point = Anchor::TopLeft, .width = 460, .height = 236});
    if (title.empty()) return;
    // Leaves 50 beside the text, but never goes below 140: a title 60 wide gets 140, one 120 wide
    // gets 170.
    const double width = std::max(140.0, screen.stage.measureText(title, kTitle).width + 50);
    // Half the width is added to x so that the plate starts at the tab bar's left edge however
    // long the title is.
    screen.gameKit.titlePlate(
        {.parent = screen.ui, .x = kTabs.x + width / 2, .y = 1, .width = width, .text = title});
}

IconLabel* addAmount(LibComponent& kit, Group* parent, Point at, int frame, const Value& amount) {
    return kit.iconLabel({.parent = parent,
                          .x = at.x,
                          .y = at.y,
                          .frame = frame,
                          .bgImgPath = "image/dialog/resBg.png",
                          .text = amount,
                          .offset = 3});
}

IconLabel* addPrice(LibComponent& kit, Group* parent, Point at, int frame, const Value& price) {
    return kit.iconLabel({.parent = parent,
                          .x = at.x,
                          .y = at.y,
                          .frame = frame,
                          .text = price,
                          .shadowColor = kBlack,
                          .offset = 2});
}

void addFootnote(Group* parent, const Rect& picture, const std::string& text, std::string_view plate) {
    constexpr double kHeight = 16;
    // The plate's middle lies 8 above the picture's lower edge. For a picture at 2.5, 2.5 that is
    // 70 square, this is 37.5, 64.5.
    const Point middle{picture.center().x, picture.bottom() - kHeight / 2};
    parent->addImage(plate, {.x = middle.x, .y = middle.y, .width = picture.width, .height = kHeight});
    parent->addText(text, {}, {.size = 11, .font = Font::Bold, .color = LibUI::brightYellowColor})
        ->place(Anchor::Center, middle.x, middle.y);
}

void addShade(Group* parent) {
    parent->addRect(Stage::kEverywhere, {.fill = kBlack.withAlpha(170)})->swallowTouches();
}

}  // namespace layout

}  // namespace kingdoms
