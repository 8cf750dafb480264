#include "scenes/heroes/hall/HallPage.h"

#include "scenes/heroes/common/layout.h"

namespace kingdoms {
namespace {

constexpr double kCell = 70;
/// How far a name may reach beyond its cell on either side.
constexpr double kNameOverhang = 7;

}  // namespace

void HallPage::initTop(Purse::Kind kind, double left, double noteRight) {
    constexpr double kNoteWidth = 150;
    addImage("image/hero/topStrip.png",
             {.x = left, .y = 46, .point = Anchor::TopLeft, .width = 452 - left, .height = 26});
    resources_ = add<Purse>(client, kind, Point{left + 4, 49});
    note_ = addText({}, {noteRight - kNoteWidth, 50}, layout::boxed(layout::kBody, kNoteWidth, Align::Right));
}

void HallPage::setNote(const std::string& text) {
    note_->setText(text);
}

ListOptions<Value> HallPage::gridOptions(std::vector<Value> entries) {
    return {.parent = this,
            .x = 28,
            .y = 80,
            .width = 425,
            .height = 170,
            .cellWidth = kCell,
            .cellHeight = kCell,
            .columns = 5,
            .gapX = 15,
            .gapY = 15,
            .offsetX = kNameOverhang,
            .data = std::move(entries),
            .selectable = true,
            .selectedIndex = 0};
}

void HallPage::beginCell(ListItem* cell, const std::string& name) {
    cell->addImage("image/icon/iconBg.png", {.point = Anchor::TopLeft});
    // One line, a little wider than the tile but clear of the scroll bar beside the last column.
    constexpr double kWidestName = kCell + 8;
    Text* label = cell->addText(name, {}, {.size = 10, .color = LibUI::brightYellowColor});
    label->shrinkToWidth(kWidestName);
    label->place(Anchor::TopCenter, kCell / 2, kCell);
}

}  // namespace kingdoms
