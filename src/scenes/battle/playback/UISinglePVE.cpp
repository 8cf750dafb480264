/*
 * Draws one front of the battle and carries out what the scene asks of it: hp and morale changes,
 * attacks, hits, tactics and skill names. Effects and captions go on the layers of the shared
 * BattleGround, whose frontEffects holds at most one repeating effect of an id for all fronts
 * together. newFront() builds the figures, and frontAttribInit() has to follow before the front
 * takes part, as it sets the hp, morale and skill that the rest works with. Animations report back
 * through callbacks, and isAttacking_ keeps a hit from breaking into an attack.
 */
#include "scenes/battle/playback/UISinglePVE.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

constexpr Millis kFlightTime = 150;
constexpr Millis kSkillCaptionTime = 2000;
constexpr int kTacticsCost = 100;
/// A skill's name stands this far left of its front's centre and above its top.
constexpr Point kSkillCaptionOffset{-30, -10};
/// How much of a front's top a hit's or a critical strike's caption takes.
constexpr double kCaptionRoom = 23;
/// How far below a front's top the burst behind a critical strike's caption reaches.
constexpr double kBurstRoom = 34;
/// Half a floating number's height.
constexpr double kNumberHalfHeight = 8;

constexpr int kTacticsSkills = 2000;
constexpr int kMagicSkills = 3000;
// These two lie below the tactics numbers, yet need full morale as those do.
constexpr int kArrowRain = 1007;
constexpr int kStoneRain = 1008;

}  // namespace

UISinglePVE* UISinglePVE::newFront(Client& client, BattleGround& ground, int soldierId, int key) {
    auto* front = ground.layer(BattleLayer::Fronts)->add<UISinglePVE>(client, ground, key);
    front->frontGraphInit(soldierId);
    return front;
}

UISinglePVE::UISinglePVE(Stage& on, Client& of, BattleGround& ground, int key)
    : Panel(on, of),
      ground_(ground),
      key_(key),
      point_(ModelSinglePVE::getPositionInfo(key).value_or(Point())) {
    setName(fmt::format("front{}", key));
}

void UISinglePVE::frontGraphInit(int soldierId) {
    const SoliderInfo info = ModelSinglePVE::getSoliderInfo(data::baseSoldier(std::max(0, soldierId)));
    frontSprite_ =
        LibSprite::newSprites({.parent = this,
                               .spriteSets = LibSprite::getSpriteSets(stage(), info.sheet),
                               .scaleX = key_ > kDefenderKeys ? -1 : 1,
                               .groupsCfg = LibSprite::getGroupsCfg(
                                   stage().random(), ModelSinglePVE::getSoliderStance(info.stance))});
    frontSprite_->spriteBox()->place(Anchor::BottomCenter, point_.x, point_.y);
}

void UISinglePVE::frontAttribInit(const SingleBattleUnit& unit) {
    nowHp_ = unit.hp;
    nowMorale_ = unit.morale;
    skillId_ = unit.skillId;
    frontSprite_->setAmount(unit.hp, unit.maxHp);
}

void UISinglePVE::changeHp(int change, bool captioned) {
    if (change == 0) return;
    nowHp_ += change;
    frontSprite_->setAmount(frontSprite_->nowAmountRate() + change);
    // The number of a captioned hit stands 23 + 8 = 31 below the top, that of a plain hit at the
    // top itself.
    LibSprite::popNumberTips({.parent = ground_.layer(BattleLayer::Air),
                              .x = box().center().x,
                              // At the top, the number would stand behind the caption of its hit.
                              .y = box().y + (captioned ? kCaptionRoom + kNumberHalfHeight : 0),
                              .number = change,
                              .time = 500});
}

void UISinglePVE::changeMorale(int change) {
    // Morale stops at zero, but is free to pass maxMorale.
    nowMorale_ = std::max<std::int64_t>(0, nowMorale_ + change);
    if (nowMorale_ >= maxMorale) return playEffect(ModelSinglePVE::kAura);
    // The aura on the ground may belong to another front, as all share one entry for it; a loss of
    // morale takes off only this front's own.
    const auto aura = ground_.frontEffects.find(ModelSinglePVE::kAura);
    if (aura != ground_.frontEffects.end() && aura->second.position == key_)
        removeEffect(ModelSinglePVE::kAura);
}

// onEnd runs when the effect has played through, or at once for an unknown id. It is dropped for
// an effect that repeats or is already on the ground, so nothing may wait on those.
void UISinglePVE::playEffect(int id, Action onEnd) {
    const std::optional<EffectInfo> effect = ModelSinglePVE::getEffectInfo(id);
    if (!effect) {
        if (onEnd) onEnd();
        return;
    }
    if (ground_.frontEffects.contains(id)) return;

    LibSprite* sprite = newEffect(*effect, seatOf(*effect));
    if (effect->repeats()) {
        ground_.frontEffects[id] = {sprite, key_};
        return sprite->play();
    }
    if (!effect->captionKey.empty())
        sprite->insert(
            newCaption(_(effect->captionKey), {box().center().x - 20, box().y}, effect->captionColor));
    sprite->play({}, [sprite, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        sprite->removeSelf();
    });
}

void UISinglePVE::removeEffect(int id) {
    if (const auto entry = ground_.frontEffects.extract(id)) removeNode(entry.mapped().sprite);
}

void UISinglePVE::removeAllEffect() {
    // Walks a copy, since removeEffect() takes entries out of the map itself. Effects go whichever
    // front they began on, but another front's aura stays.
    for (const auto& [id, effect] : std::map(ground_.frontEffects)) {
        if (id != ModelSinglePVE::kAura || effect.position == key_) removeEffect(id);
    }
}

void UISinglePVE::announceSkill(bool captioned) {
    const bool needsMorale = skillId_ > kTacticsSkills || skillId_ == kArrowRain || skillId_ == kStoneRain;
    // Skill 3005 is announced at any morale, 2005 and 1007 only at full morale, and 1005 not at
    // all.
    const bool isUsed = skillId_ > kMagicSkills || (needsMorale && nowMorale_ >= maxMorale);
    const std::string* skill = isUsed ? tables.skillInfo.find(skillId_) : nullptr;
    if (!skill) return;
    // Above the top the name and a critical strike's caption cover each other (UISinglePVE-critical).
    const Point offset = captioned ? Point{kSkillCaptionOffset.x, kBurstRoom} : kSkillCaptionOffset;
    Label* caption = newCaption(*skill, Point{box().center().x, box().y} + offset, LibUI::goldColor);
    caption->tween(
        {.time = kSkillCaptionTime, .alpha = 0.3, .onComplete = [caption] { caption->removeSelf(); }});
}

void UISinglePVE::generalAttack(Action onEnd) {
    isAttacking_ = true;
    frontSprite_->play("attack", [this, onEnd = std::move(onEnd)] {
        // Cleared first, because onEnd may start the next record at once, and with it another
        // attack by this front, whose flag would be wiped by a later clearing.
        isAttacking_ = false;
        onEnd();
    });
}

void UISinglePVE::hitResult(int result, Action onEnd) {
    if (!isAttacking_) frontSprite_->play("hit");
    playEffect(ModelSinglePVE::kHitCaptions + result, [this, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        // onEnd may have set this front attacking through the scene's loop. Going back to the
        // default pose would then cut off the attack whose end the loop waits for.
        if (!isAttacking_) frontSprite_->prepare("default");
    });
}

// Called on the target. With the acting front at x 100 and 40 wide, and the target at x 300 and 60
// wide, the projectile starts at 120 and lands at 270: it flies from edge to edge, not from centre
// to centre.
void UISinglePVE::playTactics(UISinglePVE* acting, Action onEnd) {
    const bool leftwards = point_.x < acting->point_.x;
    const double direction = leftwards ? -1 : 1;
    const Point start = acting->point_ + Point{direction * acting->box().width / 2, 0};
    LibSprite* projectile =
        newEffect(ModelSinglePVE::getEffectInfo(ModelSinglePVE::kProjectile).value(), start, leftwards);
    const auto spend = [projectile, acting, onEnd = std::move(onEnd)] {
        // Paid after the projectile's end animation, not at launch, so the acting front keeps its
        // full morale during the flight.
        acting->changeMorale(-kTacticsCost);
        projectile->removeSelf();
        onEnd();
    };
    projectile->play("run",
                     FormationMove{.x = point_.x - direction * box().width / 2,
                                   .y = point_.y,
                                   .time = kFlightTime,
                                   .onArrive = [projectile, spend] { projectile->play("end", spend); }});
}

Point UISinglePVE::seatOf(const EffectInfo& effect) const {
    const Rect figures = box();
    // The result is where the effect's own bottom centre goes. For figures from y 100 to 160 and
    // no offset, a Top seat gives 130, a Bottom one 170 and any other 160.
    double y = figures.bottom() + effect.offsetY;
    if (effect.anchor == EffectInfo::Seat::Top) y -= figures.height / 2;
    if (effect.anchor == EffectInfo::Seat::Bottom) y += figures.height / 6;
    return {figures.center().x, y};
}

LibSprite* UISinglePVE::newEffect(const EffectInfo& effect, Point bottomCenter, bool mirrored) {
    return LibSprite::newSprites({.parent = ground_.layer(effect.layer),
                                  .x = bottomCenter.x,
                                  .y = bottomCenter.y,
                                  .spriteSets = LibSprite::getSpriteSets(stage(), effect.sheet),
                                  .scaleX = mirrored ? -1 : 1});
}

Label* UISinglePVE::newCaption(const std::string& text, Point topLeft, Color color) {
    return libUI.newLabel({.parent = ground_.layer(BattleLayer::Air),
                           .x = topLeft.x,
                           .y = topLeft.y,
                           .text = text,
                           .textColor = color,
                           .shadowColor = LibUI::blackColor,
                           .align = Align::Left});
}

}  // namespace kingdoms
