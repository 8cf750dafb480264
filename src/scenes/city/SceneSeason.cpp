#include "scenes/city/SceneSeason.h"

namespace kingdoms {

void SceneSeason::init() {
    const int number = model.getUserObject()["systemVariable"]["season"].asInt();
    const data::Season* season = tables.seasons.find(number);
    if (!season) return close();
    ui->addImage("image/icon/season_frame.png", {.x = 68, .y = 75});

    libUI
        .getIconSprite({.parent = ui,
                        .x = 68,
                        .y = 75,
                        .imgPath = "image/icon/season.png",
                        .columns = 2,
                        .rows = 2,
                        .frame = number})
        ->setScale(0.7);
    ui->addText(_("city_season_name", {{"name", season->name}}), {124, 28},
                {.size = 17, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    ui->addText(season->desc, {124, 58}, {.size = 13, .color = LibUI::brightYellowColor, .width = 196});
}

}  // namespace kingdoms
