/*
 * Gives the screens about one place on the map their common layout: a frame with a return button,
 * a portrait on the left, a heading with facts beside it and a row of actions below. A derived
 * screen calls the pieces it needs. They do not depend on one another, except that each
 * addAction() continues where the previous one ended.
 */
#include "scenes/world/PlaceScreen.h"

namespace kingdoms {
namespace {

constexpr double kSceneryLeft = 28;
// Within the scenery.
constexpr Point kPlace{59, 118};
// Like kPlace, measured from the corner of the scenery, so both move along with the portrait's
// `top`.
constexpr Point kFlag{20, 24};
constexpr double kActionRow = 290;
constexpr double kActionWidth = 90;
constexpr double kActionGap = 10;

}  // namespace

std::string PlaceScreen::nameAndLevel(const Value& player) {
    return player["userName"].asText() + " Lv." + player["level"].asText();
}

void PlaceScreen::addPanel(const std::string& title, Action onReturn) {
    addFrame(title);
    libComponent.returnButton({.parent = ui, .onRelease = std::move(onReturn)});
}

void PlaceScreen::addPortrait(const Portrait& portrait) {
    Group* scene = ui->addGroup();
    scene->setPosition({kSceneryLeft, portrait.top});
    scene->addImage(portrait.scenery, {.point = Anchor::TopLeft});
    // Without a sheet there is just the scenery, and the flag is still added. The flag comes last
    // so that it lies over the other two.
    if (!portrait.sheet.empty()) {
        libUI
            .getIconSprite({.parent = scene,
                            .x = kPlace.x,
                            .y = kPlace.y,
                            .imgPath = portrait.sheet,
                            .columns = 1,
                            .rows = portrait.rows})
            ->setScale(portrait.scale);
    }
    gameKit.countryFlag(scene, kFlag, portrait.countryId);
}

// Draws the rule below the heading and returns the label, so the caller can change the text later.
Label* PlaceScreen::addHeading(const Value& text, Color color) {
    ui->addLine({kColumn, 75}, {kColumn + kColumnWidth, 75}, LibUI::darkGoldColor.withAlpha(90));
    return libUI.newLabel({.parent = ui,
                           .x = kTextColumn,
                           .y = 48,
                           .text = text,
                           .size = 16,
                           .font = Font::Bold,
                           .textColor = color,
                           .shadowColor = kBlack,
                           .align = Align::Left});
}

// The label comes back empty for the caller to fill. It starts 30 inside the well and is 36
// narrower than it, which leaves 6 free on the right; a longer text shrinks to fit.
Label* PlaceScreen::addFact(const Rect& area, int iconFrame) {
    gameKit.well(ui, area);
    libUI.getIconSprite({.parent = ui, .x = area.x + 16, .y = area.center().y, .frame = iconFrame});
    return libUI.newLabel({.parent = ui,
                           .x = area.x + 30,
                           .y = area.center().y - 9,
                           .size = 13,
                           .align = Align::Left,
                           .bounds = {0, 0, area.width - 36, 20},
                           .shrinkToFit = true});
}

// Buttons line up from left to right in the order of the calls. With the usual width of 90 the
// middle lies 45 past nextAction_, which then moves on by 100. Parent, position, caption and
// action given in `look` are overwritten; its width and other settings count.
Button* PlaceScreen::addAction(std::string_view captionKey, Action action, ButtonOptions look) {
    const double width = look.width.value_or(kActionWidth);
    look.parent = ui;
    look.x = nextAction_ + width / 2;
    look.y = kActionRow;
    look.text = _(captionKey);
    // Copied and not moved, because the test further down still needs it. An empty action gives a
    // disabled button that keeps its place in the row.
    look.onRelease = action;
    nextAction_ += width + kActionGap;

    Button* button = libComponent.defaultButton(std::move(look));
    button->setEnabled(action != nullptr);
    return button;
}

}  // namespace kingdoms
