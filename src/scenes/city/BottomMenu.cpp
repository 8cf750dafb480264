/*
 * Builds the row of buttons at the bottom of the city and opens the screens behind them. The
 * constructor adds the buttons from left to right, and the order of those calls fixes both their
 * places and their pictures. Most handlers create the next screen and pass it to changeTo, which
 * replaces the city; the alliance and area buttons first look at the user's data.
 */
#include "scenes/city/BottomMenu.h"

namespace kingdoms {
namespace {

constexpr int kButtonCount = 8;
constexpr Point kFirstButton{52, 293};
constexpr double kPitch = 55;

constexpr int kAreaLevel = 3;
constexpr int kWorldLevel = 5;

}  // namespace

BottomMenu::BottomMenu(Stage& onStage, Screen& city, int gearType)
    : Panel(onStage, city.client), city_(city) {
    addImage("image/city/funBottomBg.png", {.y = kContentHeight, .point = Anchor::BottomLeft});

    // Read once here and held by the alliance button, which keeps this id for as long as the menu
    // stands.
    const int allianceId = model.getUser()["allianceId"].asInt();
    addButton("city_menu_heroes", 1, [this] { changeTo(navigator.sceneHero()); });
    addButton("city_menu_gear", 1, [this, gearType] { changeTo(navigator.sceneGear(gearType)); });
    addButton("city_menu_tasks", 1, [this] { changeTo(navigator.sceneTaskList()); });
    addButton("city_menu_alliance", 1, [this, allianceId] { openAlliance(allianceId); });
    addButton("city_menu_shop", 1, [this] { changeTo(navigator.sceneBox()); });
    addButton("city_menu_area", kAreaLevel, [this] { openArea(); });
    addButton("city_menu_campaign", 1, [this] {
        changeTo(navigator.sceneBattlefield(/*showName=*/true), {.targetView = data::SCENE_BATTLEFIELD});
    });
    addButton("city_menu_world", kWorldLevel, [this] { changeTo(navigator.sceneWorld()); });
}

void BottomMenu::addButton(const std::string& captionKey, int needLevel, Action open) {
    // The running number, from 1, sets place and picture at once. Button 3 sits at 52 + 2 * 55 =
    // 162 and uses frame 3 normally, 11 when hovered and 19 when disabled, as the sheet holds
    // three runs of eight. A call inserted in the middle shifts all later buttons to other frames.
    const int number = ++buttons_;
    ImageButton* button = libUI.newImageButton({
        .parent = this,
        .x = kFirstButton.x + (number - 1) * kPitch,
        .y = kFirstButton.y,
        .imgPath = "image/city/bottom_bt.png",
        .coloumCount = kButtonCount,
        .defaultFrame = number,
        .overFrame = number + kButtonCount,
        .disabledFrame = number + 2 * kButtonCount,
        .text = _(captionKey),
        .size = 11,
        .font = Font::Bold,
        .textColor = LibUI::brightYellowColor,
        .offset = 18,
        .onRelease =
            [open = std::move(open)] {
                open();
                return true;
            },
    });
    // Decided when the menu is built, with a missing level counted as 1. At level 4 the area
    // button works, while the world button, which needs 5, does not.
    button->setEnabled(model.getUser()["level"].asInt(1) >= needLevel);
}

void BottomMenu::changeTo(SceneBase* next, const Location& location) {
    libScene.changeInterface(&city_, next, {.location = location});
}

void BottomMenu::openAlliance(int allianceId) {
    // A member goes to the alliance itself and a player with a country but no alliance to the list
    // of alliances. With neither, the city stays and a tip appears.
    if (allianceId != 0) {
        changeTo(navigator.sceneAlliance());
    } else if (model.getUser()["countryId"].asInt() != 0) {
        changeTo(navigator.sceneAllianceList());
    } else {
        libUI.popUpTip(_("alliance_need_level"));
    }
}

void BottomMenu::openArea() {
    const Value user = model.getUser();
    changeTo(navigator.sceneArea(data::areaOf(user["position"].asNumber()), user["cityId"].toInt()));
}

}  // namespace kingdoms
