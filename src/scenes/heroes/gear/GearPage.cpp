/*
 * Gives the gear tabs their grid and the parts from which their renderers build a cell.
 * showGearGrid() discards the old grid and builds another, so a tab calls it again whenever its
 * entries or filter change.
 */
#include "scenes/heroes/gear/GearPage.h"

#include "scenes/heroes/common/layout.h"

namespace kingdoms {

void GearPage::showGearGrid(std::vector<Value> entries, const Renderer& renderer,
                            const std::function<void(const Value&)>& open) {
    constexpr int kColumns = 5;
    constexpr double kGap = 8;
    removeNode(grid);
    // Five cells and four gaps take 407, and the width of 5 * 83 - 4 = 411 leaves 4 to spare; the
    // height of 158 fits two rows exactly. The tap handler captures `open` by value, because the
    // reference may not outlive this call.
    grid = libUI.newList({.parent = this,
                          .x = 36.5,
                          .y = 89,
                          .width = kColumns * (kCell + kGap) - 4,
                          .height = 2 * kCell + kGap,
                          .cellWidth = kCell,
                          .cellHeight = kCell,
                          .columns = kColumns,
                          .gapX = kGap,
                          .gapY = kGap,
                          .data = padded(std::move(entries), 2 * kColumns),
                          .selectable = true,
                          .selectedIndex = 0,
                          .renderer = renderer,
                          .clickHandler = [open](const ListEvent<>& tap) { open(tap.data); }});
}

void GearPage::addBackground(ListItem* cell) {
    cell->addImage("image/icon/iconBg.png", {.point = Anchor::TopLeft, .width = kCell, .height = kCell});
}

void GearPage::addGear(ListItem* cell, const GearLook& look) {
    gameKit.gearIcon(look.gearType->equipIcon, look.colorType->id,
                     {.parent = cell, .x = kPicture.x, .y = kPicture.y, .size = kPicture.width});
    cell->setName("gearCell");
    cell->tip = look.gearType->name;
}

void GearPage::addPressedLook(ListItem* cell) {
    // Placed by the middle of the cell, 37.5 each way, unlike the background, which is placed by
    // its top left corner.
    cell->addOverObject(cell->addImage("image/gear/over.png", {.x = kCell / 2, .y = kCell / 2}));
}

}  // namespace kingdoms
