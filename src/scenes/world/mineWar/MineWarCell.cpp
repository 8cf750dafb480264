/*
 * Turns the events on the map's bus into what one cell shows: its flag and ground, a label for
 * doubled output, and a button to move or to attack. Two switches work apart: the button group is
 * shown or hidden by where the hero stands and which order is chosen, while the buttons inside it
 * are enabled or disabled by the hero's rest. Which of the two buttons appears depends on the
 * owner, so a new owner or alliance must pass through checkButtonStatus().
 */
#include "scenes/world/mineWar/MineWarCell.h"

#include <fmt/core.h>

#include "scenes/world/mineWar/MineWarMap.h"

namespace kingdoms {

MineWarCell::MineWarCell(Stage& onStage, Client& of, MineWarMap& map, data::MineCell& mine)
    : Panel(onStage, of), map_(map), mine_(mine), buttons_(addGroup()) {
    setName(fmt::format("cell{}", mine.id));
    const auto addButton = [this](std::string_view kind, const MineWarMap::CellAction& action) {
        return libUI.newImageButton({.parent = buttons_,
                                     .imgPath = fmt::format("image/mineWars/Button_{}.png", kind),
                                     .disabledFrame = 3,
                                     .name = fmt::format("{}{}", kind, mine_.id),
                                     .onRelease = [this, action] { action(mine_); }});
    };
    moveButton_ = addButton("move", map.actions().onMove);
    attackButton_ = addButton("attack", map.actions().onAttack);
    showOwner();
    checkButtonStatus();
    // Hides and disables what checkButtonStatus() has just set up, until the map reports that the
    // hero has arrived.
    heroStart({});

    using namespace mineWar;
    const auto on = [this](std::string_view name, void (MineWarCell::*handler)(const Value&)) {
        map_.bus().listen(name, *this,
                          [this, handler](const Event& event) { (this->*handler)(event.value); });
    };
    on(EVENT_HEROSTART, &MineWarCell::heroStart);
    on(EVENT_HEROARRIVE, &MineWarCell::heroArrive);
    on(EVENT_COOL_DOWN_COMPLETE, &MineWarCell::coolDownComplete);
    on(EVENT_COUNTRY_CHANGE, &MineWarCell::countryChange);
    on(EVENT_ALLIANCE_FOUNDED, &MineWarCell::allianceFounded);
    on(EVENT_OUTPUT_DOUBLE, &MineWarCell::outPutDouble);
    on(EVENT_ACTION_AMBUSH, &MineWarCell::actionAMbush);
    on(EVENT_ACTION_MARCH, &MineWarCell::actionMarch);
    on(EVENT_ACTION_DISTURB, &MineWarCell::actionDisturb);
    on(EVENT_ACTION_CANCEL, &MineWarCell::actionCancel);
}

// Reads the strong country from the map's state at each call, so that state must be changed before
// the event that leads here is sent.
void MineWarCell::checkButtonStatus() {
    const bool isHostile = data::isHostile(map_.countryId(), mine_.countryId, map_.state().strongCountry);
    attackButton_->setVisible(isHostile);
    moveButton_->setVisible(!isHostile);
    enableButtons(!map_.isResting());
}

void MineWarCell::enableButtons(bool enabled) {
    moveButton_->setEnabled(enabled);
    attackButton_->setEnabled(enabled);
}

// Takes the old flag and ground away first, so it can be called again after each change of owner.
// An owner without a flag leaves the cell with neither.
void MineWarCell::showOwner() {
    removeNode(territory_);
    removeNode(flag_);
    flag_ = gameKit.countryFlag(this, {-40, -50}, mine_.countryId);
    if (!flag_) return;
    flag_->setName("flag");
    flag_->translate(flag_->width() / 2, flag_->height() / 2);
    // The flag stands where three cells meet, so the colour of the ground tells which one is meant.
    territory_ = addImage(fmt::format("image/mineWars/territory_{}.png", mine_.countryId));
    // The flag and the button group are already in the panel, and the ground must lie beneath
    // them.
    territory_->toBack();
}

bool MineWarCell::isNextToHero(const Value& event) const {
    const data::MineCell* hero = tables.mineMap.find(event["mine"]);
    return hero && hero->leadsTo(mine_);
}

// Owner 0 stands for a cell that no known country holds. Homes never count, not even those of
// other countries.
bool MineWarCell::isEnemyMine() const {
    return mine_.countryId > 0 && mine_.countryId != map_.countryId() && mine_.isHome == 0;
}

void MineWarCell::heroStart(const Value& /*event*/) {
    buttons_->setVisible(false);
    enableButtons(false);
}

// The neighbours show their buttons at once, but these stay disabled until coolDownComplete().
void MineWarCell::heroArrive(const Value& event) {
    enableButtons(false);
    if (isNextToHero(event)) buttons_->setVisible(true);
}

void MineWarCell::coolDownComplete(const Value& /*event*/) {
    enableButtons(true);
}

void MineWarCell::countryChange(const Value& event) {
    if (event["coorId"].toInt() != mine_.id) return;
    // Writes through the reference into the cell that the map was given, and comes first because
    // both calls below read the new owner.
    mine_.countryId = event["countryId"].asInt();
    checkButtonStatus();
    showOwner();
}

void MineWarCell::allianceFounded(const Value& /*event*/) {
    checkButtonStatus();
}

void MineWarCell::outPutDouble(const Value& event) {
    // Each cell drops its label before it compares the id, so the label moves from the former cell
    // to the new one.
    removeNode(title_);
    if (event["coorId"].toInt() != mine_.id) return;
    title_ = libUI.newLabel({.parent = this,
                             .x = -75,
                             .y = 25,
                             .text = _("mineWar_output_double"),
                             .size = 11,
                             .font = Font::Bold,
                             .textColor = LibUI::redColor,
                             .shadowColor = kWhite,
                             .bounds = {0, 0, 150, 20}});
}

void MineWarCell::actionAMbush(const Value& /*event*/) {
    buttons_->setVisible(isEnemyMine());
}

void MineWarCell::actionMarch(const Value& event) {
    buttons_->setVisible(mine_.countryId == map_.countryId() && event["mine"].toInt() != mine_.id);
}

void MineWarCell::actionDisturb(const Value& /*event*/) {
    // Only a shown cell changes; what another order showed or hid stays so.
    if (buttons_->isVisible() && !isEnemyMine()) buttons_->setVisible(false);
}

// Goes back to the choice that heroArrive() made; whether the buttons are enabled is left alone.
void MineWarCell::actionCancel(const Value& event) {
    buttons_->setVisible(isNextToHero(event));
}

}  // namespace kingdoms
