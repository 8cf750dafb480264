/*
 * Shows two amounts from the user's record: silver or exploit on the left, gold on the right. The
 * constructor builds one of the two left labels, and refresh() tells by the pointer that is set
 * which one to update.
 */
#include "scenes/heroes/common/ResourceBar.h"

#include "scenes/heroes/common/layout.h"

namespace kingdoms {

ResourceBar::ResourceBar(Stage& onStage, Client& of, Kind kind, Point at) : Panel(onStage, of) {
    const Value user = model.getUser();
    setPosition(at);
    if (kind == Kind::Silver) {
        silverNum_ = libComponent.silverBar({.parent = this, .user = user});
    } else {
        exploitNum_ = layout::addAmount(libComponent, this, {4, 0}, icon::kExploit, user["exploit"]);
    }
    goldNum_ = layout::addAmount(libComponent, this, {101, 0}, icon::kGold, user["goldCoin"]);
}

void ResourceBar::refresh() {
    const Value user = model.getUser();
    if (silverNum_) silverNum_->setValue(user["currSilver"], user["maxSilver"]);
    if (exploitNum_) exploitNum_->setValue(user["exploit"]);
    refreshGold();
}

void ResourceBar::refreshGold() {
    goldNum_->setValue(model.getUser()["goldCoin"]);
}

}  // namespace kingdoms
