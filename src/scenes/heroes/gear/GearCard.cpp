/*
 * Draws a gear's picture once, in the constructor, and its lines of text in show(), which may be
 * called again with other details. The lines have a group of their own, so show() can clear them
 * and leave the picture alone. An effect or strengthening row that Details leaves out comes from
 * the gear's type.
 */
#include "scenes/heroes/gear/GearCard.h"

#include <fmt/core.h>

#include "scenes/heroes/common/layout.h"

namespace kingdoms {

GearCard::GearCard(Stage& onStage, Client& of, const GearLook& look, Point at, double width)
    : Panel(onStage, of), look_(look), width_(width) {
    setPosition(at);
    addImage("image/dialog/headBg.png", {.point = Anchor::TopLeft});
    gameKit.gearIcon(look.gearType->equipIcon, look.colorType->id,
                     {.parent = this, .x = 4, .y = 4, .size = 96});
    addImage("image/gear/detailBg.png", {.x = 108, .point = Anchor::TopLeft, .width = width - 108});
    lines_ = addGroup(120, 0);
}

void GearCard::show(const Details& details) {
    const data::GearType& type = *look_.gearType;
    const Color color = look_.colorType->color;
    // Where neither the details nor the table give a row, the next-level line shows 0.
    const data::Strengthening* step =
        details.strengthenType ? details.strengthenType : tables.strengthening(type.type, type.color);
    const std::string effect =
        fmt::format("+{} {}", details.effectValue.value_or(type.effectValue), type.equipBaseAttribute);

    lines_->removeChildren();
    lines_->addText(details.suffix.empty() ? type.name : type.name + " " + details.suffix, {0, 5},
                    layout::coloured(layout::kTitle, color));
    // The box is 60 wide and its group starts at 120, so the text ends 12 short of the card's
    // right edge: at 380 for a width of 392.
    lines_->addText(details.pieces, {width_ - 192, 8}, layout::boxed(layout::kHeading, 60, Align::Right));
    lines_->addText(_("gear_commod_quality", {{"quality", look_.colorType->quality}}), {0, 35},
                    layout::coloured(layout::kBody, color));
    // Kept because the next-level text starts 5 to the right of this line's measured width.
    const Text* effectLine = lines_->addText(effect, {0, 56}, layout::kBody);
    lines_->addText(_("gear_armory_nextLevel", {{"upValue", step ? step->upValue : 0}}),
                    {effectLine->width() + 5, 56}, layout::coloured(layout::kBody, {150, 235, 140}));
    lines_->addText(_("gear_commod_requireLevel", {{"needLevel", type.needLevel}}), {0, 77}, layout::kBody);
}

}  // namespace kingdoms
