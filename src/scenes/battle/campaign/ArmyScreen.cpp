/*
 * Draws the parts that the screens of an army have in common, from one row of the army table.
 * addArmy keeps the row's address and then runs the private helpers, which read it through army_,
 * so it has to come before anything else that uses the row. The labels for server numbers start
 * out bound to a name, and showNumbers fills them later. The player's drop buff is read from the
 * user object and affects both the title line and the reward box.
 */
#include "scenes/battle/campaign/ArmyScreen.h"

#include "scenes/battle/campaign/SceneBattlefield.h"
#include "scenes/battle/campaign/armyMarkers.h"
#include "ui/windows/ToolEquipTip.h"

namespace kingdoms {
namespace {

constexpr Point kLeader{96, 90};
constexpr Rect kCamp{30, 140, 132, 110};
constexpr double kBoxLeft = 170;
constexpr double kBoxWidth = 280;
constexpr double kRewardTop = 168;
constexpr double kDropX = 340;
constexpr double kDropSize = 40;
/// Just below the camp and the reward, so that a hint fits under the buttons.
constexpr double kFrameBottom = 258;
constexpr const char* kDropBuffType = "2";
constexpr int kDropBuffFrame = 9;

}  // namespace

void ArmyScreen::addArmy(const data::Army& row, const std::string& title, std::string_view rewardKey) {
    // Only the address is kept, so the row must outlive the screen.
    army_ = &row;
    addFrame(title, {.color = LibUI::darkYellowColor, .shadow = kBlack}, kFrameBottom);
    addDropBuff();
    addLeader();
    addCamp();
    addReward(rewardKey);
    libComponent.returnButton({.parent = ui, .onRelease = [this] { SceneBattlefield::returnFrom(*this); }});
}

void ArmyScreen::addBox(double top, double height) {
    gameKit.well(ui, {kBoxLeft, top, kBoxWidth, height});
}

void ArmyScreen::addFact(Point topLeft, std::string_view captionKey, const std::string& bindName, Color color,
                         double gap) {
    const Text* caption = ui->addText(_(captionKey), topLeft, {.color = LibUI::brightYellowColor});
    // The label starts where the measured caption ends, whatever the language: a caption 60 wide
    // at x 184 with a gap of 8 puts it at 252.
    addBoundLabel(topLeft + Point{caption->width() + gap, 0}, bindName, color);
}

// The one name serves both as binding and as node name; it must match a key given to `setValue`,
// such as "exploit".
Label* ArmyScreen::addBoundLabel(Point topLeft, const std::string& bindName, Color color) {
    return libUI.newLabel({.parent = ui,
                           .x = topLeft.x,
                           .y = topLeft.y,
                           .textColor = color,
                           .align = Align::Left,
                           .root = this,
                           .bindName = bindName,
                           .name = bindName});
}

void ArmyScreen::showNumbers(const Value& armyInfo) {
    const Value number = armyInfo["number"];
    // A negative number stands for attacks without limit and shows a text instead; 0 is shown as
    // 0.
    setValue({{"number", number.asNumber() < 0 ? Value(_("battle_unlimited")) : number},
              {"exploit", armyInfo["exploit"]}});
}

void ArmyScreen::addLeader() {
    ui->addImage("image/battlefield/leaderBg.png", {.x = kLeader.x, .y = kLeader.y});
    ui->addImage("image/icon/iconBg.png", {.x = kLeader.x, .y = kLeader.y, .width = 76, .height = 76});
    ui->addImage(army_->portrait(), {.x = kLeader.x, .y = kLeader.y})->setScale(0.71);
}

/// A window on the campaign's map, with the army where it stands.
void ArmyScreen::addCamp() {
    const data::Campaign* campaign = tables.campaignIndexTable.find(army_->campaignId);
    // Without a campaign row there is no map to cut from, so the camp is left out and the rest of
    // the screen still appears.
    if (!campaign) return;
    // The army's spot in the window, 8 below the middle: (66, 63).
    const Point center{kCamp.width / 2, kCamp.height / 2 + 8};
    Group* camp = ui->addGroup(kCamp.x, kCamp.y);
    // Shifts the cut so that the army's map position falls on `center`. A marker at (300, 200)
    // gives a cut of 132 by 110 that starts at (234, 137).
    camp->addImage(battlefieldPicture(*campaign), {.point = Anchor::TopLeft})
        ->setSource({Point(army_->markerX(), army_->markerY()) - center, kCamp.size()});
    addArmyMarker(libComponent, camp, center, *army_);
    camp->addImage("image/battlefield/campFrame.png", {.x = kCamp.width / 2, .y = kCamp.height / 2});
}

void ArmyScreen::addReward(std::string_view captionKey) {
    // Ends level with the camp: 140 + 110 = 250, less 168, makes the box 82 high.
    addBox(kRewardTop, kCamp.bottom() - kRewardTop);
    ui->addText(_(captionKey), {kTextColumn, kRewardTop + 6},
                {.font = Font::Bold, .color = LibUI::goldColor});
    libUI.getIconSprite({.parent = ui, .x = kTextColumn + 12, .y = kPrizeRow, .frame = icon::kExploitReward})
        ->setScale(1.3);
    addBoundLabel({kTextColumn + 30, kPrizeRow - 10}, "exploit", kWhite);
    // An id of 0 means that the army drops nothing.
    if (army_->fallEquipId != 0) addDrop();
}

void ArmyScreen::addDrop() {
    // Null for an id that the table lacks; the picture then gets no colour. Its number is the last
    // three digits of the id less one, so 3012 gives 11.
    const data::GearType* gear = tables.gearTypes.find(army_->fallEquipId);
    // The picture is named after the drop's own id, whether or not the gear table knows it.
    Group* picture =
        gameKit.gearIcon(Value(army_->fallEquipId % 1000 - 1), gear ? Value(gear->color) : Value(),
                         {.parent = ui,
                          .x = kDropX,
                          .y = kPrizeRow,
                          .point = Anchor::Center,
                          .size = kDropSize,
                          .name = "equipIcon"});
    picture->onTap([this, gear](const TouchEvent&) {
        libUI.playClick();
        // A drop that the gear table does not know has no card to show.
        if (gear) libUI.openWindow<ToolEquipTip>(*gear);
        return true;
    });

    // One buff in hand is enough to change the text from possible to certain.
    const bool isCertain = dropBuffCount() > 0;
    Text* chance =
        ui->addText(_(isCertain ? "battle_100percent" : "battle_possible"), {},
                    {.size = 12, .color = isCertain ? LibUI::greenColor : LibUI::brightYellowColor});
    // Starts 6 past the picture's right edge: 340 + 20 + 6 = 366.
    chance->place(Anchor::CenterLeft, kDropX + kDropSize / 2 + 6, kPrizeRow);
    // Measured after `place`, since the text's right edge depends on its language and position.
    if (isCertain) addBuffIcon({chance->boundsInParent().right() + 10, kPrizeRow});
}

void ArmyScreen::addDropBuff() {
    // Beside the title, above the frame's rim.
    constexpr Point kPlace{404, 11};
    const int count = dropBuffCount();
    // Without a buff the title line stays free of both number and icon.
    if (count <= 0) return;
    Label* label = libUI.newLabel({.parent = ui, .text = count, .size = 12, .name = "dropBuff"});
    label->place(Anchor::Center, kPlace.x, kPlace.y);
    // The label is centred on kPlace, so a longer count reaches further left; taking its real left
    // edge keeps the icon clear of it.
    addBuffIcon({label->boundsInParent().x - 6, kPlace.y});
}

void ArmyScreen::addBuffIcon(Point center) {
    libUI
        .getIconSprite({.parent = ui,
                        .x = center.x,
                        .y = center.y,
                        .imgPath = "image/turntable/reward.png",
                        .columns = 3,
                        .rows = 3,
                        .frame = kDropBuffFrame})
        ->setScale(0.25);
}

// Reads the user object anew on each call; callers treat 0 and less as none.
int ArmyScreen::dropBuffCount() const {
    return model.getUserObject()["userBuff"].find("typeId", kDropBuffType)["num"].asInt();
}

}  // namespace kingdoms
