/*
 * Shows the scouts on offer in a grid of two rows and sends the one that is tapped. The offer
 * lives in the model: a reply is stored there first, cells() turns it into the grid's places, and
 * updateScout() builds the grid anew. Sending a scout asks for the offer again, which brings the
 * grid and the timer up to date, and opens a window with the gear brought back.
 */
#include "scenes/heroes/gear/ScoutsPage.h"

#include "scenes/heroes/common/CooldownTimer.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/gear/WindowScoutReturn.h"

namespace kingdoms {
namespace {

constexpr int kLevels = 4;
constexpr double kGap = 30;
constexpr Point kGrid{45, 69};
constexpr double kPortrait = 69;
constexpr int kStillResting = 7;

}  // namespace

ScoutsPage::ScoutsPage(Stage& onStage, SceneGear& ofHall) : GearPage(onStage, ofHall) {
    addText(_("gear_hose_scouts"), kGrid + Point{0, -20}, layout::kHeading);
    addText(_("gear_cloak_scouts"), kGrid + Point{0, kCell + kGap - 20}, layout::kHeading);
    // A speed-up changes the timer, which updateScout() refreshes, and also the hall's labels.
    const auto finished = [this] {
        updateScout();
        hall.updateUser();
    };
    scoutTime_ = add<CooldownTimer>(
        client, CooldownTimerOptions{.at = {24, layout::kFooterY - 10},
                                     .kind = data::COOLDOWN_APPOINT,
                                     .speedUp = {.textKey = "gear_quicker_cooldown", .onDone = finished},
                                     .refusedKey = "user_quick_finish7"});
}

void ScoutsPage::load() {
    hall.updateUser();
    // On the first visit an offer that is already stored is drawn at once, without waiting for the
    // reply. Later visits keep the old grid until the reply replaces it.
    if (!grid && model[protocol::S_EQUIP_DELEGATE_APPOINT].isPresent()) updateScout();
    requestOffer();
}

void ScoutsPage::requestOffer() {
    request(protocol::C_EQUIP_DELEGATE_APPOINT, &ScoutsPage::Listener1020);
}

void ScoutsPage::Listener1020(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // This must come before updateScout(), since cells() reads the offer from the model.
    model.set(event);
    updateScout();
}

std::vector<ScoutsPage::ScoutCell> ScoutsPage::cells() const {
    // Every place exists from the start, so that the grid keeps its shape however few scouts are
    // on offer.
    std::vector<ScoutCell> all(kLevels, {.row = 1});
    all.insert(all.end(), kLevels, {.row = 2});
    for (const Value& offer : model[protocol::S_EQUIP_DELEGATE_APPOINT]["userAppoints"].items()) {
        const data::Scout* scout = tables.scout(offer["type"].asInt(), offer["appointLevel"].asInt());
        if (!scout) continue;
        // Horses fill the first four places and the other type the next four, each by level from 1
        // to 4: a horse scout of level 3 goes to 0 + 3 - 1 = 2, a cloak scout of level 2 to 4 + 2
        // - 1 = 5.
        ScoutCell& cell = all[(scout->type == data::gearSlot::kHorse ? 0 : kLevels) + scout->level - 1];
        cell.scoutType = scout;
        cell.offer = offer;
    }
    return all;
}

void ScoutsPage::updateScout() {
    removeNode(grid);
    grid = libUI.newList<ScoutCell>(
        {.parent = this,
         .x = kGrid.x,
         .y = kGrid.y,
         .width = kLevels * (kCell + kGap) - kGap,
         .height = 2 * kCell + kGap,
         .cellWidth = kCell,
         .cellHeight = kCell,
         .columns = kLevels,
         .gapX = kGap,
         .gapY = kGap,
         .data = cells(),
         .selectable = true,
         .selectedIndex = 0,
         .renderer = std::bind_front(&ScoutsPage::scoutRenderer, this),
         .clickHandler = [this](const ListEvent<ScoutCell>& tap) { send(tap.data); }});
    scoutTime_->updateFromUser();
}

void ScoutsPage::scoutRenderer(ListItem* cell, const ScoutCell& scout) {
    const auto addPortrait = [&](const char* sheet, int columns, int frame) {
        libUI
            .getIconSprite({.parent = cell,
                            .x = kCell / 2,
                            .y = kCell / 2,
                            .imgPath = sheet,
                            .columns = columns,
                            .rows = 2,
                            .frame = frame})
            ->setSize({kPortrait, kPortrait});
    };
    addBackground(cell);
    // A place without a scout gets its row's blank picture, and neither price, tip nor pressed
    // look.
    if (!scout.scoutType) return addPortrait("image/icon/scoutBg.jpg", 1, scout.row);

    // The sheet is laid out like the grid, four by two, so the cell's index serves as the frame.
    addPortrait("image/icon/scouts.jpg", kLevels, cell->index());
    const Point plate{kCell / 2, kPicture.bottom() - 8};
    cell->addImage("image/gear/priceBg.png", {.x = plate.x, .y = plate.y});
    Node* price = layout::addPrice(libComponent, cell, {}, icon::kSilver, scout.scoutType->cost);
    price->place(Anchor::Center, plate.x, plate.y);
    price->setScale(0.85);
    cell->tip = scout.scoutType->name;
    addPressedLook(cell);
}

void ScoutsPage::send(const ScoutCell& scout) {
    // Empty places can still be tapped, as the whole list is selectable.
    if (!scout.scoutType) return;
    request(protocol::C_EQUIP_DELEGATE, &ScoutsPage::Listener1022,
            {{"level", scout.offer["appointLevel"]}, {"type", scout.offer["type"]}});
}

void ScoutsPage::Listener1022(const ReplyEvent& event) {
    stopListening(event);
    // This answer leads to the offer to speed up, so it is picked out before exception.throw_
    // handles refusals.
    if (event.value["ret"].asInt() == kStillResting) {
        scoutTime_->offerAfterRefusal();
        return;
    }
    if (exception.throw_(event)) return;
    requestOffer();
    hall.updateUser();
    const Value gear = event.value["resArr"]["userEquip"];
    // Gear for which the tables yield no look gets no window. The hall is passed along so that a
    // sale there can refresh its labels.
    if (const auto look = GearLook::of(tables, gear["typeId"], gear["type"]["color"]))
        libUI.openWindow<WindowScoutReturn>(gear, *look, &hall);
}

}  // namespace kingdoms
