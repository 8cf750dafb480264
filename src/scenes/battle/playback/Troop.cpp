/*
 * Shows one troop as a group of soldier figures with a name, keeps count of its hp and moves it.
 * The constructor builds it unseen, enterAt() shows it at a place, and marchTo() walks it on from
 * there. showsGait_ ties actions to marches: it tells an arriving march whether the figures are
 * still walking or have been given another action since.
 */
#include "scenes/battle/playback/Troop.h"

#include "ui/LibUI.h"

namespace kingdoms {

Troop::Troop(Stage& stage, LibUI& libUI, const LaneTroop& troop, Camp side)
    : Group(stage), troopId(troop.troopId), camp(side) {
    setAlpha(0);
    initSoldiers(troop.soldiers);
    libUI.newLabel({.parent = this,
                    .y = 30,
                    .text = troop.name,
                    .size = 10,
                    .textColor = LibUI::whiteColor,
                    .shadowColor = LibUI::blackColor,
                    .align = Align::Left,
                    .bounds = {0, 0, 250, 20}});
}

void Troop::initSoldiers(std::vector<LaneSoldier> soldiers) {
    const auto offsetOf = [this](const LaneSoldier& soldier) {
        return laneLayout::getSoldierPosition(camp, soldier.position);
    };
    // Nearer figures stand in front.
    std::ranges::sort(soldiers, {}, [&](const LaneSoldier& soldier) { return offsetOf(soldier).y; });
    for (const LaneSoldier& soldier : soldiers) {
        const auto sheet = laneLayout::soldierTypes(laneLayout::getIconId(soldier.soldierClass, camp));
        LibSprite* sprite = LibSprite::newSprites({.parent = this,
                                                   .x = offsetOf(soldier).x,
                                                   .y = offsetOf(soldier).y,
                                                   .spriteSets = LibSprite::getSpriteSets(stage(), sheet)});
        sprite->setReferencePoint(Anchor::Center);
        soldiers_.push_back({sprite, soldier.currHp, soldier.position});
        currHp_ += soldier.currHp;
    }
    maxHp_ = currHp_;
}

void Troop::changeHp(int change, int spot) {
    const auto soldier = std::ranges::find(soldiers_, spot, &Soldier::position);
    // Leaves before the total is touched, so currHp_ stays the sum of the groups. A group with 40
    // left that takes -60 goes to -20 and is hidden, and the total falls by the full 60.
    if (soldier == soldiers_.end()) return;
    LibSprite::popNumberTips(
        {.parent = this, .x = 10, .y = 20, .number = change, .delay = 500, .scale = 0.3});
    currHp_ += change;
    soldier->currHp += change;
    if (soldier->currHp <= 0) soldier->sprite->hiddenSelf();
}

void Troop::playAction(std::string_view action) {
    showsGait_ = false;
    for (const Soldier& soldier : soldiers_) soldier.sprite->play(action);
}

void Troop::stopAction() {
    // Rest is the attack action held on pause, not an action of its own.
    for (const Soldier& soldier : soldiers_) soldier.sprite->pause(laneLayout::ACTION_ATTACK);
}

void Troop::enterAt(Point start) {
    pos = 0;
    destination_ = start;
    setPosition(start);
    setAlpha(1);
}

void Troop::marchTo(Point point, Millis time, std::string_view gait) {
    playAction(gait);
    // Set after playAction(), which clears it. The other way round, the figures would go on
    // walking on the spot after arriving.
    showsGait_ = true;
    destination_ = point;
    // Two marches at once would both move the troop, and the arrival of the older would stop the
    // newer one's gait.
    march_.cancel();
    march_ = tween({.time = time, .x = point.x, .y = point.y, .onComplete = [this] {
                        if (showsGait_) stopAction();
                    }});
}

}  // namespace kingdoms
