/*
 * Shows the player's gear and level of magic from the stored S_EQUIP_LIST reply. load() draws what
 * is stored and requests a fresh list; Listener1004() stores the reply, and updateGear() then
 * redraws from the model. The renderer marks each cell by the gear's own record: worn,
 * strengthened, in pieces or expiring.
 */
#include "scenes/heroes/gear/OwnGearPage.h"

#include <fmt/core.h>

#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/gear/SceneGearDetail.h"

namespace kingdoms {

OwnGearPage::OwnGearPage(Stage& onStage, SceneGear& ofHall) : GearPage(onStage, ofHall) {
    addText(_("gear_magic_hint"), {180, 58}, layout::boxed(layout::kHint, 260, Align::Right));
    addLine({38, 85.5}, {442, 85.5}, LibUI::darkGoldColor.withAlpha(70));
}

void OwnGearPage::load() {
    // Draws at once from an earlier reply, but only while there is no grid, so a visible one is
    // left alone until new data comes.
    if (!grid && model[protocol::S_EQUIP_LIST].isPresent()) updateGear();
    request(protocol::C_EQUIP_LIST, &OwnGearPage::Listener1004, {{"tag", 1}});
}

void OwnGearPage::Listener1004(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // updateGear() reads the model, so the reply has to be stored first.
    model.set(event);
    hall.warehouse.setCount(event.value["sum"]);
    updateGear();
}

void OwnGearPage::updateGear() {
    const Value stored = model[protocol::S_EQUIP_LIST];
    showGearGrid(stored["userEquipInfo"].items(), std::bind_front(&OwnGearPage::gearRenderer, this),
                 std::bind_front(&OwnGearPage::toGearDetailScene, this));
    // The bar is made with the first data and then reused, whereas the grid is replaced on each
    // update.
    if (!magicBar_) magicBar_ = libComponent.magicBar({.parent = this, .x = 40, .y = 48});
    magicBar_->setValue(stored["magic"]["value"], stored["magic"]["trend"]);
    hall.updateUser();
}

void OwnGearPage::gearRenderer(ListItem* cell, const Value& entry) {
    addBackground(cell);
    const auto look = GearLook::ofOwned(tables, entry);
    // An entry of unknown type keeps its plain background, without marks or pressed look.
    if (!look) return;
    addGear(cell, *look);

    const Value gear = entry["userEquip"];
    if (gear["heroId"].asInt() != 0)
        cell->addImage("image/gear/equiped.png",
                       {.x = kPicture.x, .y = kPicture.y, .point = Anchor::TopLeft});
    // A whole gear at level 0 gets no footnote. Otherwise a non-zero effect comes first: an effect
    // of 120 shows "+120" even if pieces are lacking, and with no effect 2 of 5 pieces show "2/5".
    if (gear["level"].asInt() != 0 || !piecesText(gear).empty()) {
        const int effect = gear["effectValue"].asInt();
        layout::addFootnote(cell, kPicture,
                            effect != 0
                                ? fmt::format("+{}", effect)
                                : fmt::format("{}/{}", gear["currPiece"].asInt(), gear["maxPiece"].asInt()));
    }
    // Any expiry time other than 0 brings the mark, however far off it is.
    if (gear["expireTime"].asNumber() != 0)
        libUI.getIconSprite({.parent = cell,
                             .x = kPicture.right() - 12,
                             .y = 15,
                             .frame = icon::kExpiring,
                             .name = "expiring"});
    addPressedLook(cell);
}

void OwnGearPage::toGearDetailScene(const Value& entry) {
    if (const auto look = GearLook::ofOwned(tables, entry)) libScene.open<SceneGearDetail>(entry, *look);
}

}  // namespace kingdoms
