/*
 * Shows the gold beside either silver or exploit, reading the user object afresh at each refresh.
 */
#include "ui/kit/Purse.h"

namespace kingdoms {

Purse::Purse(Stage& onStage, Client& of, Kind kind, Point at) : Panel(onStage, of) {
    if (kind == Kind::Silver) {
        silver_ = libComponent.silverBar({.parent = this, .user = model.getUser()});
    } else {
        // Made without a text, like the gold below; refresh() at the end of the constructor fills
        // both.
        exploit_ = addAmount(4, icon::kExploit);
    }
    gold_ = addAmount(101, icon::kGold);
    setPosition(at);
    refresh();
}

IconLabel* Purse::addAmount(double x, int frame) {
    return libComponent.iconLabel(
        {.parent = this, .x = x, .frame = frame, .bgImgPath = "image/dialog/resBg.png", .offset = 2});
}

void Purse::refresh() {
    const Value user = model.getUser();
    // The kind decides which of these two exists, and the other stays null.
    if (silver_) silver_->setValue(user["currSilver"], user["maxSilver"]);
    if (exploit_) exploit_->setValue(user["exploit"]);
    refreshGold();
}

void Purse::refreshGold() {
    gold_->setValue(model.getUser()["goldCoin"]);
}

}  // namespace kingdoms
