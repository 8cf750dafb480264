/*
 * Draws the board small: a background, one tile for each mine at its projected place, a pulsing
 * tile for the hero's mine and a red "×2" on the doubled one. init builds it all once from the
 * tables, and only the pulse runs on.
 */
#include "scenes/world/mineWar/SceneMineWarThumb.h"

#include <fmt/core.h>

#include "scenes/world/mineWar/Projection.h"

namespace kingdoms {
namespace {

constexpr Projection kProjection{.START_X = 240, .START_Y = 25, .RX = 92, .RY = 45};
constexpr Millis kPulseTime = 1000;

}  // namespace

void SceneMineWarThumb::init(const data::MineCell* heroMine, std::optional<int> doubleCoordId) {
    ui->addImage("image/mineWars/Thumbnail.jpg",
                 {.point = Anchor::TopLeft, .width = kContentWidth, .height = kContentHeight});
    addSideBars();
    libComponent.battlefieldButton(1, {.parent = ui, .onRelease = [this] {
                                           libScene.removeInterface(this);
                                           return true;
                                       }});
    for (const data::MineCell& mine : tables.mineMap) addTile(mine);

    // A second tile on top of the first, so that the mine stays visible while the upper one fades.
    if (heroMine) {
        standPoint_ = addTile(*heroMine);
        standPoint_->setName("standPoint");
        repeatTransition();
    }
    // No id, or one the table does not know, gives no mark.
    if (const data::MineCell* doubled = doubleCoordId ? tables.mineMap.find(*doubleCoordId) : nullptr) {
        const Point place = kProjection.mapToScreen(*doubled);
        ui->addText("×2", {}, {.size = 16, .font = Font::Bold, .color = LibUI::redColor, .shadow = kBlack})
            ->place(Anchor::Center, place.x, place.y);
    }
}

Image* SceneMineWarThumb::addTile(const data::MineCell& mine) {
    const Point place = kProjection.mapToScreen(mine);
    // The owner and the level pick the picture: country 2 and level 3 give thumb23.png.
    return ui->addImage(fmt::format("image/mineWars/thumb{}{}.png", mine.countryId, mine.level),
                        {.x = place.x, .y = place.y});
}

// Needs standPoint_ to be set. Each round ends transparent and at double size, so both are reset
// before the next one, which onComplete starts.
void SceneMineWarThumb::repeatTransition() {
    standPoint_->setAlpha(1);
    standPoint_->setScale(1);
    standPoint_->tween(
        {.time = kPulseTime, .alpha = 0, .scale = 2, .onComplete = [this] { repeatTransition(); }});
}

}  // namespace kingdoms
