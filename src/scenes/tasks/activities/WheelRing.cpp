/*
 * Lays out the prizes around the ring and moves a light over them. spinTo() runs a timer that
 * calls turntableMove() on each tick until the light rests on the won slot, while jumpTo() puts it
 * there at once. Both leave their place in turntableStartSite_, from which the next spin goes on.
 */
#include "scenes/tasks/activities/WheelRing.h"

#include "scenes/tasks/activities/wheelRewards.h"

namespace kingdoms {
namespace {

/// The slots' top-left corners, clockwise.
constexpr std::array<Point, WheelRing::kSlots> turntableSite{{{154, 21},
                                                              {214, 21},
                                                              {274, 21},
                                                              {333, 21},
                                                              {393, 21},
                                                              {393, 81},
                                                              {393, 141},
                                                              {393, 201},
                                                              {333, 201},
                                                              {274, 201},
                                                              {214, 201},
                                                              {154, 201},
                                                              {154, 141},
                                                              {154, 81}}};
// From a slot's corner to its centre: the first slot's centre is (184, 51).
constexpr Point kToMiddle{30, 30};

constexpr Millis kTick = 30;
// The ticks between which the light steps on every tick.
constexpr int kFastFrom = 25;
constexpr int kFastUntil = 80;
constexpr int kTicksPerSlowdown = 10;
constexpr int kLaterSpinSpeed = 4;

// Slots count from 1, so slot n stands at turntableSite[n - 1].
bool isSlot(int slot) {
    return slot >= 1 && slot <= WheelRing::kSlots;
}

}  // namespace

WheelRing::WheelRing(Stage& onStage, Client& of, const Value& turntableInfos) : Panel(onStage, of) {
    for (const Value& prize : turntableInfos.items()) addPrize(prize);
    selectBg_ = addImage("image/turntable/select.png");
    selectBg_->setVisible(false);
}

void WheelRing::addPrize(const Value& prize) {
    // An id outside the ring would read beyond the table of corners.
    if (!isSlot(prize["id"].asInt())) return;
    const Point middle = turntableSite[prize["id"].asInt() - 1] + kToMiddle;
    addImage("image/turntable/bg.png", {.x = middle.x, .y = middle.y});
    if (const WheelReward* reward = wheelReward(prize["typeId"])) {
        libUI
            .getIconSprite({.parent = this,
                            .x = middle.x,
                            .y = middle.y - 3,
                            .imgPath = "image/turntable/reward.png",
                            .columns = 3,
                            .rows = 3,
                            .frame = reward->picture})
            ->setScale(0.72);
    }
    Text* amount = addText(prize["num"].asText(), {}, {.size = 12, .font = Font::Bold, .shadow = kBlack});
    // The text's right edge is 23 right of the centre, so a width of 46 keeps it centred within
    // the slot.
    amount->place(Anchor::BottomRight, middle.x + 23, middle.y + 26);
    amount->shrinkToWidth(46);
}

void WheelRing::spinTo(int slot, Action onStop) {
    timerMove_ = every(kTick, [this, slot, onStop = std::move(onStop)] {
        if (!turntableMove(slot)) return;
        // Stopped before onStop(), because SceneTurntable's handler sets its buttons by
        // isSpinning().
        timerMove_.cancel();
        moveNum_ = 1;
        moveSpeed_ = kLaterSpinSpeed;
        onStop();
    });
}

// The first spin starts at moveNum_ 1 and steps on ticks 3, 6 and so on to 24, then on each tick
// from 26 to 79. From 81 on it slows: moveSpeed_ goes from 3 to 4 at tick 90, to 5 at tick 100.
// Only in this last phase may the light come to rest, so each spin runs its full course first.
bool WheelRing::turntableMove(int wonSlot) {
    const bool slowing = ++moveNum_ > kFastUntil;
    if (slowing && moveNum_ % kTicksPerSlowdown == 0) ++moveSpeed_;
    const bool fast = moveNum_ > kFastFrom && moveNum_ < kFastUntil;
    const bool slowStep = (moveNum_ < kFastFrom || slowing) && moveNum_ % moveSpeed_ == 0;
    if (!fast && !slowStep) return false;

    const int lit = turntableStartSite_;
    light(lit);
    // Wraps round: after slot 14 comes 14 % 14 + 1 = 1.
    turntableStartSite_ = lit % kSlots + 1;
    // A slot that is not on the ring is never lit: waiting for it, the light would run for ever.
    return slowing && (lit == wonSlot || !isSlot(wonSlot));
}

void WheelRing::jumpTo(int slot) {
    // A slot that is not on the ring has no corner to stand on, nor a next slot to step to.
    if (!isSlot(slot)) return;
    light(slot);
    turntableStartSite_ = slot;
}

// The slot is not checked here. jumpTo() checks its own, and turntableMove() passes
// turntableStartSite_, which stays within 1 to kSlots.
void WheelRing::light(int slot) {
    selectBg_->setVisible(true);
    selectBg_->setPosition(turntableSite[slot - 1] + kToMiddle);
}

}  // namespace kingdoms
