#pragma once

#include <array>
#include <map>

#include "scenes/battle/playback/ModelSinglePVE.h"
#include "scenes/battle/playback/SingleBattleReport.h"
#include "ui/Panel.h"

namespace kingdoms {

/// What the fronts of one battle share.
struct BattleGround {
    struct LoopingEffect {
        Weak<Node> sprite;
        int position = 0;  ///< the key of the front that it was started on
    };

    Group* layer(BattleLayer which) const { return displayGroups[static_cast<std::size_t>(which)]; }

    std::array<Group*, 3> displayGroups{};
    /// By effect id, so that each shows on one front at a time.
    std::map<int, LoopingEffect> frontEffects;
};

/// A front: one unit of a single battle, as a formation of figures with its hp, morale and effects.
class UISinglePVE : public Panel {
public:
    /// Stands a front on the grid point of the key. The ground's layer owns it.
    static UISinglePVE* newFront(Client& client, BattleGround& ground, int soldierId, int key);
    UISinglePVE(Stage& on, Client& of, BattleGround& ground, int key);

    void frontAttribInit(const SingleBattleUnit& unit);

    std::int64_t nowHp() const { return nowHp_; }
    std::int64_t nowMorale() const { return nowMorale_; }
    bool isDead() const { return nowHp_ <= 0; }
    LibSprite* frontSprite() const { return frontSprite_; }

    /// With `captioned` the number leaves room for the caption of the hit.
    void changeHp(int change, bool captioned = false);
    void changeMorale(int change);

    /// `onEnd` runs when an effect that plays once is over, and at once for an id without an effect.
    void playEffect(int id, Action onEnd = {});
    void removeEffect(int id);
    /// Clears the whole field of its looping effects, but for another front's aura.
    void removeAllEffect();
    void createBuff(int id) { playEffect(id); }
    void removeBuff(int id) { removeEffect(id); }
    void missBuff() const {}
    void playCrit() { playEffect(ModelSinglePVE::kCritical); }
    /// Names the unit's skill, if it is one that this attack uses. With `captioned` the name leaves room
    /// for the caption of a critical strike.
    void announceSkill(bool captioned);

    void generalAttack(Action onEnd);
    void hitResult(int result, Action onEnd);
    /// A projectile flies here from the acting front, which pays for it in morale.
    void playTactics(UISinglePVE* acting, Action onEnd);

private:
    static constexpr int maxMorale = 100;

    void frontGraphInit(int soldierId);
    Rect box() const { return frontSprite_->spriteBox()->boundsInParent(); }
    Point seatOf(const EffectInfo& effect) const;
    LibSprite* newEffect(const EffectInfo& effect, Point bottomCenter, bool mirrored = false);
    Label* newCaption(const std::string& text, Point topLeft, Color color);

    BattleGround& ground_;
    const int key_;
    const Point point_;
    LibSprite* frontSprite_ = nullptr;
    std::int64_t nowHp_ = 0;
    std::int64_t nowMorale_ = 0;
    int skillId_ = 0;
    /// The record loop waits for an attack to end, so nothing may interrupt it.
    bool isAttacking_ = false;
};

}  // namespace kingdoms
