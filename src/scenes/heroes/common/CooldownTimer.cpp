/*
 * Shows at most one countdown for one kind of cooldown, with a button that offers to end it. Both
 * update methods clear the panel first and call show() only if the user's row allows it. The
 * button and a refused request meet in speedUp(), which differs only in wording.
 */
#include "scenes/heroes/common/CooldownTimer.h"

#include "scenes/heroes/common/layout.h"

namespace kingdoms {

CooldownTimer::CooldownTimer(Stage& onStage, Client& of, CooldownTimerOptions options)
    : Panel(onStage, of), options_(std::move(options)) {
    setPosition(options_.at);
}

void CooldownTimer::update(const Value& endTime) {
    clear();
    const auto row = model.getCooldownTime(options_.kind);
    // The row decides whether anything is shown, while `endTime` alone decides how long it runs.
    if (row && row->time != 0) show(*row, utils.secondsUntil(endTime));
}

void CooldownTimer::updateFromUser() {
    clear();
    const auto row = model.getCooldownTime(options_.kind);
    if (row && row->getDiffTime() > 0) show(*row, row->getDiffTime());
}

void CooldownTimer::show(const CooldownEntry& row, Seconds left) {
    TimerLabel* countdown = libComponent.timerLabel({.parent = this,
                                                     .x = 4,
                                                     .timestamp = left,
                                                     .fontSize = 14,
                                                     .textColor = row.getColor(),
                                                     .hideImg = true,
                                                     .hidden = true,
                                                     .name = "cooldown"});
    countdown->addImage("image/dialog/resBg.png", {.x = -4, .point = Anchor::TopLeft, .height = 20})
        ->toBack();
    libComponent.quickButton({.parent = countdown, .x = 80, .y = 10, .onRelease = [this] { speedUp(); }})
        ->setScale(0.85);
}

void CooldownTimer::offerAfterRefusal() {
    wasRefused_ = true;
    speedUp();
}

void CooldownTimer::speedUp() {
    // Works on a copy, so the id and wording chosen for this offer don't carry over to the next.
    SpeedUpOptions offer = options_.speedUp;
    if (!options_.idAsGiven && offer.id.isAbsent()) {
        if (const auto row = model.getCooldownTime(options_.kind)) offer.id = row->id;
    }
    offer.evenWithoutId = true;
    if (wasRefused_) offer.textKey = options_.refusedKey;
    // The flag falls only when the offer appears; until then a further try keeps the refusal's
    // wording.
    offer.onOffer = [this] { wasRefused_ = false; };
    libComponent.speedUp(this, std::move(offer));
}

}  // namespace kingdoms
