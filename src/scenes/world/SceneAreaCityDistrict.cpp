#include "scenes/world/SceneAreaCityDistrict.h"

#include <cmath>

#include "scenes/world/ZoneScreen.h"

namespace kingdoms {
namespace {

constexpr Point kOrigin{20, 40};
constexpr double kMiddle = 220;
constexpr double kFieldRow = 122;
constexpr double kFieldWidth = 115;
constexpr double kButtonRow = 214;

}  // namespace

SceneAreaCityDistrict::SceneAreaCityDistrict(Client& of, ZoneScreen* sceneArea)
    : SimpleWindow(of, {.bg = "image/dialog/baseplate_small.png",
                        .offset = kOrigin,
                        .closeWhenClickOuside = false,
                        .blackBackGround = true}),
      sceneArea_(sceneArea) {}

void SceneAreaCityDistrict::init() {
    ui->addImage("image/silver/cloud.png", {.x = kMiddle, .y = 92});
    ui->addText(_("city_area_go_district"), {},
                {.size = 20, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack})
        ->place(Anchor::Center, kMiddle, 62);

    const double fieldHeight = stage.device().platformName == "Android" ? 45 : 40;
    input_ = libUI.newTextInput({.parent = ui,
                                 .x = kOrigin.x + kMiddle - kFieldWidth / 2,
                                 .y = kOrigin.y + kFieldRow - fieldHeight / 2,
                                 .width = kFieldWidth,
                                 .height = fieldHeight,
                                 .text = sceneArea_->zoneId()});
    addTextInput(input_);
    ui->addText(_("city_area_go_desc", {{"zoneNum", sceneArea_->zoneNum()}}), {},
                {.color = LibUI::brightYellowColor})
        ->place(Anchor::Center, kMiddle, 168);

    libComponent.okButton({.parent = ui, .x = kMiddle - 45, .y = kButtonRow, .onRelease = [this] { go(); }});
    libComponent.cancelButton(
        {.parent = ui, .x = kMiddle + 45, .y = kButtonRow, .onRelease = [this] { close(); }});
}

void SceneAreaCityDistrict::go() {
    if (!sceneArea_ || isClosing()) return close();

    const auto zone = Value(input_->getText()).toNumber();
    // A fraction such as 2.5 names no zone: taken on, it would go to the server as the zone asked for, and
    // paging would go on from it. It is refused like text.
    if (!zone || *zone != std::floor(*zone)) {
        // The alert keeps the field out of sight for as long as it is open.
        libUI.newAlert(_("city_area_go_invalid"));
    } else if (*zone > sceneArea_->zoneNum()) {
        input_->setText(sceneArea_->zoneNum());
    } else if (*zone < 1) {
        input_->setText("1");
    } else {
        close();
        sceneArea_->redirect(sceneArea_->cityId(), static_cast<int>(*zone));
    }
}

}  // namespace kingdoms
