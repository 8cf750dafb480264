/*
 * Puts up a titled plate over a darkened screen and fades it in and out. open() builds the frame,
 * shows the container, starts the fade and then calls the subclass's init(), which can so draw
 * over a finished frame. close() ends in the removal of the container, and the window goes with
 * it.
 */
#include "ui/windows/TitleWindow.h"

namespace kingdoms {
namespace {

constexpr Color kShade = kBlack.withAlpha(180);
constexpr Millis kFadeInTime = 200;
constexpr double kShortBar = 170;
constexpr double kBarMargins = 60;

}  // namespace

TitleWindow::TitleWindow(Client& of, std::string withTitle)
    : TitleWindow(of, std::move(withTitle),
                  {"image/dialog/baseplate_small.png", "image/components/bar.png", 30, Stage::kEverywhere}) {}

TitleWindow::TitleWindow(Client& of, std::string withTitle, const Look& look)
    : WindowBase(of), title(std::move(withTitle)), look_(look) {}

void TitleWindow::open() {
    iniGraphic();
    show();
    container->setAlpha(0);
    fadeIn_ = container->tween({.time = kFadeInTime, .alpha = 1});
    init();
}

void TitleWindow::iniGraphic() {
    addCover(kShade, look_.cover);
    addPlate(look_.plate);
    // Centring measures the content, so the plate must be in it by now. The bar hangs on the
    // container instead and does not count.
    centerContent();
    const double titleWidth = stage.measureText(title, {.size = 14, .font = Font::Bold}).width;
    // A title 100 wide gets a bar of 170, one 200 wide gets 260.
    gameKit.titlePlate({.parent = container,
                        .y = look_.barTop,
                        .width = titleWidth < kShortBar ? kShortBar : titleWidth + kBarMargins,
                        .imgPath = look_.bar,
                        .text = title,
                        .acrossEnds = true});
    ui->setPosition(10, 10);
}

void TitleWindow::close() {
    // Otherwise two tweens could drive the same alpha, one up and one down.
    fadeIn_.cancel();
    fadeOut([this] { container->removeSelf(); });
}

TitleWindowSmall::TitleWindowSmall(Client& of, std::string withTitle)
    : TitleWindow(of, std::move(withTitle),
                  {"image/components/windowBg.png", "image/components/bar2.png", 55, kContentArea}) {}

}  // namespace kingdoms
