/*
 * Supplies the parts from which both result windows are built, and the two ways out of them. The
 * drawing helpers add to the window's own node and keep nothing. OK runs the action the subclass
 * hands in, while replay is handled here. Both exits close the window first and then pass control
 * to the playback, which is held weakly because it may be gone by then.
 */
#include "scenes/battle/playback/ResultWindow.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

constexpr int kResults = 3;
constexpr Point kBanner{157, 31};
constexpr double kFailureLeft = 110;

}  // namespace

ResultWindow::ResultWindow(Client& of, Playback* parent)
    : SimpleWindow(of, {.bg = "image/battlefield/resultBg.png", .closeWhenClickOuside = false}),
      parent_(parent) {}

// The result serves both as the frame, counted from 1, and as the end of the text key: 2 picks the
// second frame and "battle_result_2".
void ResultWindow::addBanner(int result) {
    if (result < 1 || result > kResults) return;
    libUI.getIconSprite({.parent = ui,
                         .x = kBanner.x,
                         .y = kBanner.y,
                         .imgPath = "image/battlefield/winner.png",
                         .columns = 1,
                         .rows = kResults,
                         .frame = result});
    libUI
        .newLabel({.parent = ui,
                   .text = _(fmt::format("battle_result_{}", result)),
                   .size = 20,
                   .font = LibUI::defaultFontBold,
                   .shadowColor = LibUI::blackColor})
        ->place(Anchor::Center, kBanner.x, kBanner.y + 4);
}

// The width makes the box symmetric about the banner's centre: x = 80 gives 2 * (157 - 80) = 154,
// from 80 to 234. So x must stay left of 157.
void ResultWindow::addHeading(std::string_view key, double x, double y) {
    libUI.newLabel({.parent = ui,
                    .x = x,
                    .y = y,
                    .text = _(key),
                    .textColor = LibUI::goldColor,
                    .bounds = {0, 0, 2 * (kBanner.x - x), 20},
                    .shrinkToFit = true});
}

void ResultWindow::addFailure(double y) {
    libUI.newLabel({.parent = ui,
                    .x = kFailureLeft,
                    .y = y,
                    .text = _("battle_pve_failed"),
                    .textColor = LibUI::redColor,
                    .shadowColor = LibUI::blackColor,
                    .align = Align::Left});
}

void ResultWindow::addPrize(std::string_view path, Point center) {
    ui->addImage(path, {.x = center.x, .y = center.y});
}

// Long figures shrink to fit 50 units, so they do not run into the next prize.
void ResultWindow::addAmount(const Value& text, Point start, double size, Color color) {
    constexpr double kRoom = 50;
    libUI
        .newLabel({.parent = ui,
                   .text = text,
                   .size = size,
                   .textColor = color,
                   .align = Align::Left,
                   .bounds = {0, 0, kRoom, 20},
                   .shrinkToFit = true})
        ->place(Anchor::CenterLeft, start.x, start.y);
}

// Zero and negative ids count as no gear. Callers can use the result to skip whatever belongs to
// the picture.
bool ResultWindow::addGear(int gearId, Point center) {
    if (gearId <= 0 || !stage.pictures().exists(data::gearIcon(gearId))) return false;
    ui->addImage(data::gearIcon(gearId),
                 {.x = center.x, .y = center.y, .width = kGearSize, .height = kGearSize});
    return true;
}

void ResultWindow::addButtons(double y, Action onOk) {
    libComponent.okButton({.parent = ui, .x = 110, .y = y, .onRelease = std::move(onOk)});
    libComponent
        .defaultButton({.parent = ui,
                        .x = 218,
                        .y = y,
                        .text = _("button_replay"),
                        .textColor = LibUI::goldColor,
                        .onRelease = [this] { replay(); }})
        ->setEnabled(parent_ && parent_->hash);
}

// The parent is read after close(), so closing must not destroy this object at once.
void ResultWindow::leave() {
    close();
    if (parent_) parent_->leave();
}

// Does not run the return action: the playback stays open and plays the battle again in the same
// screen.
void ResultWindow::replay() {
    close();
    if (parent_) parent_->replay();
}

}  // namespace kingdoms
