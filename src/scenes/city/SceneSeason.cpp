#include "scenes/city/SceneSeason.h"

namespace kingdoms {
namespace {

/// The middle of the plate's height, where the frame stands and about which the title and its text lie.
constexpr double kMiddle = 60;
constexpr double kFrameX = 68;
constexpr double kTextX = 124;

}  // namespace

void SceneSeason::init() {
    const int number = model.getUserObject()["systemVariable"]["season"].asInt();
    const data::Season* season = tables.seasons.find(number);
    if (!season) return close();
    ui->addImage("image/icon/season_frame.png", {.x = kFrameX, .y = kMiddle});

    libUI
        .getIconSprite({.parent = ui,
                        .x = kFrameX,
                        .y = kMiddle,
                        .imgPath = "image/icon/season.png",
                        .columns = 2,
                        .rows = 2,
                        .frame = number})
        ->setScale(0.7);
    ui->addText(_("city_season_name", {{"name", season->name}}), {kTextX, 24},
                {.size = 17, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    ui->addText(season->desc, {kTextX, 54}, {.size = 13, .color = LibUI::brightYellowColor, .width = 196});
}

}  // namespace kingdoms
