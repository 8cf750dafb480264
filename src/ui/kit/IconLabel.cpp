/*
 * Builds a small icon, an optional plate and a left-aligned text once, in the constructor. Only
 * the text and its colour change afterwards, through the label kept in `label_`.
 */
#include "ui/kit/IconLabel.h"

#include "ui/LibUI.h"

namespace kingdoms {

IconLabel::IconLabel(Stage& stage, LibUI& libUI, const IconLabelOptions& options) : Group(stage) {
    libUI.getIconSprite({.parent = this, .x = 10, .y = 10, .frame = options.frame});
    // Added before the text, so that the plate lies behind it.
    if (!options.bgImgPath.empty()) addImage(options.bgImgPath, {.x = 18, .y = 1, .point = Anchor::TopLeft});
    label_ = libUI.newLabel({.parent = this,
                             .x = 20 + options.offset,
                             .y = 3,
                             .text = options.text,
                             .size = 13,
                             .textColor = options.textColor,
                             .shadowColor = options.shadowColor,
                             .align = Align::Left,
                             .bounds = {0, 0, 200, 20}});
}

}  // namespace kingdoms
