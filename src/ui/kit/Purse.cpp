#include "ui/kit/Purse.h"

namespace kingdoms {

Purse::Purse(Stage& onStage, Client& of)
    : Panel(onStage, of),
      silver_(libComponent.silverBar({.parent = this, .user = model.getUser()})),
      gold_(libComponent.iconLabel({.parent = this,
                                    .x = 101,
                                    .frame = icon::kGold,
                                    .bgImgPath = "image/dialog/resBg.png",
                                    .offset = 2})) {
    setPosition(277, 12);
    refresh();
}

void Purse::refresh() {
    const Value user = model.getUser();
    silver_->setValue(user["currSilver"], user["maxSilver"]);
    gold_->setValue(user["goldCoin"]);
}

}  // namespace kingdoms
