#pragma once

#include "ui/Panel.h"

namespace kingdoms {

/// The lucky wheel's fourteen prizes, and the light that runs round them.
class WheelRing : public Panel {
public:
    static constexpr int kSlots = 14;

    WheelRing(Stage& onStage, Client& of, const Value& turntableInfos);

    /// Runs the light round, fast and then ever slower, until it rests on `slot`.
    void spinTo(int slot, Action onStop);
    void jumpTo(int slot);
    bool isSpinning() const { return timerMove_.isActive(); }

private:
    void addPrize(const Value& prize);
    /// One tick of a spin; returns whether the light has come to rest.
    bool turntableMove(int wonSlot);
    void light(int slot);

    Image* selectBg_;
    Job timerMove_;
    int moveNum_ = 1;
    /// Ticks from one step to the next while the light is slow.
    int moveSpeed_ = 3;
    /// The slot that the next step lights.
    int turntableStartSite_ = 1;
};

}  // namespace kingdoms
