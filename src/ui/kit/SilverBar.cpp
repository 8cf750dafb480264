/*
 * Sets the silver icon beside a progress bar of the silver held against its cap; later amounts
 * reach that bar through setValue().
 */
#include "ui/kit/SilverBar.h"

#include "ui/LibUI.h"

namespace kingdoms {

SilverBar::SilverBar(Stage& stage, LibUI& libUI, const SilverBarOptions& options) : Group(stage) {
    libUI.getIconSprite({.parent = this, .point = Anchor::TopLeft, .frame = icon::kSilver});
    // Gives the bar's text its look and first content only. The bar gets the amount and the cap as
    // numbers of their own, in `current` and `limit`.
    const LabelOptions amount{.text = options.user["currSilver"],
                              .size = 12,
                              .textColor = kWhite,
                              .align = Align::Left,
                              .bounds = {1, 0, 200, 20}};
    bar_ = libUI.newProgressBar({.parent = this,
                                 .x = 22,
                                 .y = 1,
                                 .progressImgPath = "image/dialog/res_progress_green.png",
                                 .current = options.user["currSilver"],
                                 .limit = options.user["maxSilver"],
                                 .text = amount,
                                 .offset = 5});
}

}  // namespace kingdoms
