/*
 * Moves a node by one step per call, blending from the values it had at the first call, not at
 * construction, to the tween's targets, until the time is up.
 */
#include "engine/TweenRun.h"

#include <cmath>

namespace kingdoms {
namespace {

double ease(Easing easing, double t) {
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::OutQuad: return t * (2 - t);
        case Easing::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Easing::InExpo: return std::exp2(10 * (t - 1));
        case Easing::OutExpo: return 1 - std::exp2(-10 * t);
    }
    return t;
}

}  // namespace

bool TweenRun::operator()(Millis now) {
    Node& node = *node_;
    if (!from_) {
        from_ = {
            node.position(), {node.scaleX(), node.scaleY()}, node.alpha(), tween_.height ? node.height() : 0};
    }
    const Millis elapsed = now - start_;
    const bool finished = elapsed >= tween_.time;
    // Once the time is up the share is set to exactly 1, because OutExpo at t = 1 gives only 1 -
    // 1/1024 and would leave the node short of its target.
    const double share = finished ? 1 : ease(tween_.easing, static_cast<double>(elapsed) / tween_.time);
    const auto blend = [share](double from, double to) { return std::lerp(from, to, share); };

    if (tween_.x) node.setX(blend(from_->position.x, *tween_.x));
    if (tween_.y) node.setY(blend(from_->position.y, *tween_.y));
    if (tween_.alpha) node.setAlpha(blend(from_->alpha, *tween_.alpha));
    if (tween_.height) node.setHeight(blend(from_->height, *tween_.height));
    if (tween_.scale)
        node.setScale(blend(from_->scale.x, *tween_.scale), blend(from_->scale.y, *tween_.scale));
    // Runs after the final values are set, so the callback finds the node at its targets.
    if (finished && tween_.onComplete) tween_.onComplete();
    return !finished;
}

}  // namespace kingdoms
