/*
 * Shows one building with its level, description and next upgrade, plus buttons to the screens
 * that its type leads to. An upgrade goes to the server, and a good reply is written into the
 * model's building list before a new SceneMain is laid out from that list. Upgrading the city hall
 * can also add new buildings and set the marker that picks the city's next guide. A reply that no
 * build slot is free leads to a speed-up offer instead.
 */
#include "scenes/city/SceneBuilding.h"

#include <fmt/core.h>

#include "scenes/city/CityHallTaxes.h"
#include "scenes/city/CityHallUI.h"
#include "scenes/city/FiveStarTaskWindow.h"
#include "scenes/city/SceneMain.h"
#include "scenes/city/SceneMigrateList.h"

namespace kingdoms {
namespace {

constexpr double kTextColumn = 182;
constexpr double kUpgradeRow = 226;
constexpr Size kDescBox{280, 50};
constexpr Point kFirstTypeButton{62, 290};
constexpr double kTypeButtonPitch = 96;

constexpr int kNoFreeBuildSlot = 5;
constexpr int kScoutsLevel = 30;
constexpr int kRatingLevel = 15;

constexpr int kFirstUpgradeStep = 0;

}  // namespace

void SceneBuilding::init(const data::BuildingType& type, const Value& building) {
    // Set before anything is drawn, since the builders below read both. Just the address of the
    // type is kept, so the table row must outlive this screen.
    type_ = &type;
    building_ = building;

    addFrame(type.name);
    addDescription();
    addUpgrade();
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(/*restoreView=*/true); }});
    addTypeButtons();
    showGuides();
}

void SceneBuilding::addDescription() {
    ui->addImage(fmt::format("image/city/view_{}.png", type_->id),
                 {.x = 32, .y = 56, .point = Anchor::TopLeft});
    ui->addText(_("city_building_level", {{"level", building_["level"]}}), {kTextColumn, 54},
                {.size = 18, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    libComponent.silverBar({.parent = ui, .x = 350, .y = 57, .user = model.getUser()});
    ui->addLine({kTextColumn, 86}, {448, 86}, LibUI::darkGoldColor.withAlpha(90));
    ui->addText(type_->desc, {kTextColumn, 94},
                {.color = LibUI::brightYellowColor, .width = kDescBox.width, .height = kDescBox.height});
}

void SceneBuilding::addUpgrade() {
    libComponent.contentBgContainer(
        {.parent = ui, .x = 240, .y = kUpgradeRow - 4, .width = 420, .height = 58});
    // Null means there is no level above the current one: the note takes the place of costs and
    // button, so an upgrade cannot be started from here.
    const data::BuildingUpgrade* next = tables.buildingUpgrade(type_->id, building_["level"].asInt());
    const TextStyle heading{.size = 15, .font = Font::Bold, .color = LibUI::darkGoldColor};
    if (!next) {
        ui->addText(_("city_building_highest"), {}, heading)->place(Anchor::Center, 240, kUpgradeRow - 4);
        return;
    }

    const double row = kUpgradeRow - 14;
    ui->addText(_("city_building_upgrade"), {48, row}, heading);
    libComponent.iconLabel(
        {.parent = ui, .x = 150, .y = row, .frame = icon::kSilver, .text = next->cost, .offset = 2});
    // The duration is not a fixed table value but depends on the user's `buildTimes`.
    libComponent.iconLabel(
        {.parent = ui,
         .x = 264,
         .y = row,
         .frame = icon::kTime,
         .text = Utils::formatSecond(next->seconds(model.getUserExtend()["buildTimes"].asInt())),
         .offset = 2});

    Group* button = libUI.newSimpleButton({.parent = ui,
                                           .x = 416,
                                           .y = kUpgradeRow - 4,
                                           .default_ = "image/city/upgradeBt.png",
                                           .over = "image/city/upgradeBt_over.png",
                                           .name = "upgradeButton",
                                           .onRelease = [this] { upgrade(); }});
    libUI.spritePlay({.parent = button,
                      .imgPath = "image/city/Clip_hotRound.png",
                      .columns = 8,
                      .time = 700,
                      .pause = 1000});
}

void SceneBuilding::addTypeButtons() {
    switch (type_->id) {
        case data::BUILDING_CITYHALL: return buildingType100();
        case data::BUILDING_TRIALS_I: return buildingType101();
        case data::BUILDING_ACADEMY: return buildingType103();
        case data::BUILDING_ARMORY: return buildingType104();
        default: return;
    }
}

void SceneBuilding::buildingType100() {
    addTypeButton("button_taxes", [this] { return libScene.build<CityHallUI>(CityHallUI::Tab::Taxes); });
    addTypeButton("button_sujects", [this] { return libScene.build<CityHallUI>(CityHallUI::Tab::Subjects); });
    addTypeButton("button_title", [this] { return libScene.build<CityHallUI>(CityHallUI::Tab::Title); });
    addTypeButton("button_move", [this] { return libScene.build<SceneMigrateList>(); });
}

void SceneBuilding::buildingType101() {
    addTypeButton("button_train", [this] { return navigator.sceneHero(1); });
    addTypeButton("hero_Recruit", [this] { return navigator.sceneHero(2); });
}

void SceneBuilding::buildingType103() {
    addTypeButton("hero_Formation", [this] { return navigator.sceneHero(3); });
    addTypeButton("hero_Research", [this] { return navigator.sceneHero(4); });
}

void SceneBuilding::buildingType104() {
    addTypeButton("button_equip_strengthen", [this] { return navigator.sceneGear(1); });
    addTypeButton("button_emporium", [this] { return navigator.sceneBox(1); });
    // The button is there below level 30 too, but disabled.
    addTypeButton("button_scouts", [this] {
        return navigator.sceneGear(3);
    })->setEnabled(model.getUser()["level"].asInt() >= kScoutsLevel);
}

// Takes a function and not a finished screen, so the target is built when the button is tapped.
// The counter typeButtons_ sets the place, which puts four buttons at x 62, 158, 254 and 350 in
// the order of the calls.
Button* SceneBuilding::addTypeButton(const std::string& captionKey, std::function<SceneBase*()> buildNext) {
    const auto open = [this, buildNext = std::move(buildNext)] {
        libScene.changeInterface(this, buildNext());
    };
    return libComponent.defaultButton({.parent = ui,
                                       .x = kFirstTypeButton.x + kTypeButtonPitch * typeButtons_++,
                                       .y = kFirstTypeButton.y,
                                       .text = _(captionKey),
                                       .onRelease = open});
}

void SceneBuilding::showGuides() {
    if (model.tutorialStep() == kFirstUpgradeStep) {
        showGuide(7);
        // The next marker is stored as soon as this guide is shown; the marker tests below already
        // see the new value.
        model.newbie = tables.guideMarker(8);
    }
    if (model.tutorialStep() == CityHallTaxes::kLevyStep) showGuide(37);
    if (model.newbie == data::marker::kMove20) showGuide(58);
    if (model.newbie == data::marker::kMove40) showGuide(69);
}

void SceneBuilding::upgrade() {
    // The row's `typeId` goes back as the server sent it, text, not the number the tables are keyed by.
    model.get(protocol::C_MAINCITY_UPDATEBUILDING, this, &SceneBuilding::Listener304,
              {{"typeId", building_["typeId"]}});
}

void SceneBuilding::Listener304(const ReplyEvent& event) {
    stopListening(event);
    const bool hasSlots = !model.buildSlots().empty();
    // Looked at before throw_, so this answer brings an offer and not an error. The slots must not
    // be empty, because offerSpeedUp takes the minimum of the list, which an empty range does not
    // have.
    if (event.value["ret"].asInt() == kNoFreeBuildSlot && hasSlots) return offerSpeedUp();
    if (exception.throw_(event)) return;

    const Value upgraded = event.value["userBuilding"];
    const bool isCityHall = upgraded["typeId"].asInt() == data::BUILDING_CITYHALL;
    // The list must hold the new level before the city below is laid out, as the name plates read
    // it from there.
    storeBuilding(upgraded);
    // Both calls must also come before the layout: the new rows become tiles, and SceneMain reads
    // the marker when it picks its guides.
    if (isCityHall) {
        handleNewBuilding();
        markMilestone(upgraded["level"].asInt());
    }

    // Made and initialised in separate steps, because upgradeBuildingId must be set before init
    // draws the tiles: the matching one plays the upgrade effect.
    auto* city = libScene.make<SceneMain>();
    city->upgradeBuildingId = type_->id;
    city->init();
    libScene.changeInterface(this, city, {.location = {.targetView = data::SCENE_MAIN}});
    if (isCityHall && upgraded["level"].asInt() == kRatingLevel) libUI.openWindow<FiveStarTaskWindow>();
}

// Picks the slot with the smallest time, the one that ends first: of 500, 300 and 900 it takes
// 300.
void SceneBuilding::offerSpeedUp() {
    const Value targetData =
        std::ranges::min(model.buildSlots(), {}, [](const Value& slot) { return slot["time"].asLong(); });
    libComponent.speedUp(this, {.id = targetData["id"],
                                .textKey = "quicker_building_cooldown",
                                .placeholder = "needgold",
                                .checkGold = true});
}

// A row without a `typeId` counts as -1, not as a match by default. If no row matches, the list is
// left as it is.
void SceneBuilding::storeBuilding(const Value& upgraded) {
    const Value buildings = model.getUserObject()["userBuildings"];
    for (int i = 0; i < buildings.size(); ++i) {
        if (buildings.at(i)["typeId"].asInt(-1) == upgraded["typeId"].asInt())
            return buildings.setAt(i, upgraded);
    }
}

void SceneBuilding::handleNewBuilding() {
    const Value buildings = model.getUserObject()["userBuildings"];
    for (const data::BuildingType& type : tables.buildingTypes) {
        const auto isOfType = [&](const Value& row) { return row["typeId"].asInt() == type.id; };
        // The level must be equal, not just reached: a building that needs level 10 is added while
        // the user is at 10, not at 11. One the user already has is skipped, so repeated calls add
        // no duplicates.
        if (type.needLevel != model.getUser()["level"].toInt() ||
            std::ranges::any_of(buildings.items(), isOfType))
            continue;
        // As text, like the server's rows: the look-up by type would miss a number, and so the building.
        buildings.push(
            {{"userId", model.getUserExtend()["userId"]}, {"typeId", std::to_string(type.id)}, {"level", 1}});
    }
}

void SceneBuilding::markMilestone(int cityHallLevel) {
    constexpr std::array kMilestones{3, 5, 9, 10, 11, 21, 25, 30, 35, 41, 45, 51};
    // Level 9 sets the marker "level9"; level 8 is not listed and leaves the marker as it was.
    if (std::ranges::count(kMilestones, cityHallLevel) > 0)
        model.newbie = fmt::format("level{}", cityHallLevel);
}

}  // namespace kingdoms
