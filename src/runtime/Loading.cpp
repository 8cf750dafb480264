/*
 * Builds a shade and a spinner once on the window layer, then shows or hides them as one group.
 * Locking and unlocking do nothing while that group does not exist.
 */
#include "runtime/Loading.h"

#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr Color kShade = kBlack.withAlpha(180);
constexpr int kSpinnerFrames = 11;
constexpr Millis kSpinnerPass = 1500;

}  // namespace

void Loading::init() {
    // A repeated init replaces the earlier layer instead of stacking a second one.
    removeNode(loadingGroup_);
    loadingGroup_ = stage_.windowLayer()->addGroup();
    loadingGroup_->setVisible(false);
    loadingGroup_->addRect(kContentArea, {.fill = kShade})->onTouch([](const TouchEvent& event) {
        return event.phase == Phase::Began;
    });
    const auto strip = Sheet::grid(stage_.pictures().get("image/icon/loading.png"), kSpinnerFrames, 1);
    loadingGroup_->addSprite(strip, {.x = kContentCenter.x, .y = kContentCenter.y})
        ->play({.count = kSpinnerFrames, .time = kSpinnerPass});
}

void Loading::lock() {
    if (!loadingGroup_) return;
    loadingGroup_->setVisible(true);
    // Brought forward at each lock, since other groups may have been added to the window layer
    // after init.
    loadingGroup_->toFront();
}

void Loading::unlock() {
    if (!loadingGroup_) return;
    loadingGroup_->setVisible(false);
    loadingGroup_->toBack();
}

}  // namespace kingdoms
