/*
 * Sends one image from just beyond the left edge to the right edge, and each tween's completion
 * starts the next pass at a new random height.
 */
#include "ui/sprites/Cloud.h"

#include "base/numbers.h"
#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr double kScale = 0.7;
constexpr double kMillisPerUnit = 100;
constexpr int kTimeSpread = 1000;

}  // namespace

Cloud::Cloud(Stage& stage, Size area, Millis delay)
    : Group(stage),
      image_(addImage("image/dialog/cloud.png", {.point = Anchor::TopLeft})),
      area_(area),
      delay_(delay) {
    image_->setScale(kScale);
    // Touches go to whatever lies under the cloud.
    setHitTestable(false);
    drift();
}

void Cloud::drift() {
    Random& random = stage().random();
    image_->setPosition(-image_->width(), random.between(0, saturate<int>(area_.height - image_->height())));
    // The wider the area, the longer the pass: 600 units take 60 seconds, give or take one.
    const Millis time =
        saturate<Millis>(area_.width * kMillisPerUnit) + random.between(-kTimeSpread, kTimeSpread);
    image_->tween({.time = time, .delay = delay_, .x = area_.width, .onComplete = [this] { drift(); }});
}

}  // namespace kingdoms
