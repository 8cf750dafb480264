/*
 * Gives screens their common frame, top bar updates, guide and way back to the city. The top bar
 * and the map are weak pointers that a screen may leave unset, so the methods that use them test
 * them first.
 */
#include "ui/Screen.h"

namespace kingdoms {

void Screen::updateGold() {
    if (topGroup) topGroup->updateGold();
}

void Screen::refreshTopGroup() {
    if (topGroup && topGroup->isDisplayed()) topGroup->rebuild();
}

void Screen::centerPosition(double x, double y) {
    // A screen with a map moves the map; one without falls back to the base scene.
    if (sc) {
        sc->centerPosition(x, y);
    } else {
        SceneBase::centerPosition(x, y);
    }
}

void Screen::addSideBars() {
    constexpr double kSideOffset = 22;
    // Maps and pages reach past the content area, and a display can be wider than the bars.
    constexpr Rect kAll = Stage::kEverywhere;
    // The left and right bands take the full height, and the top and bottom ones only the
    // content's width, so no corner is painted twice. The pictures are added afterwards and lie
    // over the black.
    for (const Rect band :
         {Rect{kAll.x, kAll.y, -kAll.x, kAll.height}, Rect{kContentWidth, kAll.y, -kAll.x, kAll.height},
          Rect{0, kAll.y, kContentWidth, -kAll.y}, Rect{0, kContentHeight, kContentWidth, -kAll.y}})
        ui->addRect(band, {.fill = kBlack})->swallowTouches();

    const auto [middleX, middleY] = kContentCenter;
    ui->addImage("image/ipad/bar_top.png", {.x = middleX, .point = Anchor::BottomCenter});
    ui->addImage("image/ipad/bar_bottom.png",
                 {.x = middleX, .y = kContentHeight, .point = Anchor::TopCenter});
    ui->addImage("image/android/left.png", {.x = -kSideOffset, .y = middleY});
    ui->addImage("image/android/right.png", {.x = kContentWidth + kSideOffset, .y = middleY});
}

void Screen::addFrame(const std::string& title, const TitleStyle& style, double bottom) {
    // With the default bottom of 268, a titled frame is 248 high and an untitled one 230.
    const double top = title.empty() ? 38 : 20;
    addSideBars();
    gameKit.framedPanel(
        {.parent = ui, .x = 10, .y = top, .point = Anchor::TopLeft, .width = 460, .height = bottom - top});
    if (!title.empty()) gameKit.titlePlate({.parent = ui, .text = title, .style = style});
}

void Screen::showGuide(int sequence, Action onDone) {
    libUI.guide({.parent = ui, .sequence = sequence, .onDone = std::move(onDone)});
}

void Screen::returnToCity(bool restoreView) {
    const Location view{.targetView = restoreView ? std::optional(data::SCENE_MAIN) : std::nullopt};
    libScene.changeInterface(this, navigator.sceneMain(), {.location = view});
}

}  // namespace kingdoms
