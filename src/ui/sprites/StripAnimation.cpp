/*
 * Cuts a horizontal strip into equal cells and starts playing them on construction. Touches are
 * followed only when a click handler was given.
 */
#include "ui/sprites/StripAnimation.h"

#include "engine/Stage.h"

namespace kingdoms {
namespace {

std::shared_ptr<Sheet> cutStrip(Stage& stage, const AnimationOptions& options) {
    auto strip = std::make_shared<Sheet>(Sheet{stage.pictures().get(options.url)});
    const Size own = strip->picture->size();
    // Keeps the division below from dividing by zero.
    const int frames = std::max(1, options.frames);
    // A strip 400 wide with 4 frames gives cells 100 wide.
    const Size cell{(options.width > 0 ? double{options.width} : own.width) / frames,
                    options.height > 0 ? double{options.height} : own.height};
    for (int frame = 0; frame < frames; ++frame)
        strip->frames.emplace_back(Point{frame * cell.width, 0}, cell);
    return strip;
}

}  // namespace

StripAnimation::StripAnimation(Stage& stage, const AnimationOptions& options)
    : Sprite(stage, cutStrip(stage, options)) {
    play({.count = frameCount(), .time = options.playTime});
    if (!options.clickHandler) return;

    onTouch([this, clickHandler = options.clickHandler](const TouchEvent& event) {
        const Press::Step step = press_.follow(event);
        // A cancelled press counts as a tap too, provided it ends inside the sprite.
        const bool lifted = step == Press::Step::Released || step == Press::Step::Cancelled;
        if (lifted && press_.isInside(event)) clickHandler(event);
        // Touches that the press does not follow are reported as not handled.
        return step != Press::Step::Ignored;
    });
}

}  // namespace kingdoms
