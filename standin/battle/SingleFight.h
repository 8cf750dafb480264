#pragma once

#include <map>
#include <vector>

#include "base/Value.h"
#include "standin/battle/Reward.h"
#include "standin/battle/blows.h"

namespace kingdoms::standin {

/// Fights two sides on their grids, unit by unit in turns, and writes the single battle report.
class SingleFight {
public:
    /// The sides take their losses in place.
    SingleFight(Random& random, Side& attacker, Side& defender);

    /// Fights to the end, once, and returns the report.
    Value run(const Reward& reward);

    bool isWon() const { return attacker_.isAlive() && !defender_.isAlive(); }
    int attackerLosses() const { return std::max(0, attackerHp_ - attacker_.hp()); }
    int defenderLosses() const { return std::max(0, defenderHp_ - defender_.hp()); }

private:
    using Units = std::vector<Unit*>;
    struct Hit;

    bool isOver() const { return !attacker_.isAlive() || !defender_.isAlive(); }
    bool isAttacker(const Unit& unit) const;
    int keyOf(const Unit& unit) const;
    Side& friendsOf(const Unit& unit) { return isAttacker(unit) ? attacker_ : defender_; }
    Side& foesOf(const Unit& unit) { return isAttacker(unit) ? defender_ : attacker_; }
    Unit& targetOf(const Unit& unit);

    void playRound();
    void takeTurn(Unit& unit);
    bool suffer(Unit& unit);
    void strike(Unit& unit);
    void barrage(Unit& unit);
    void useTactics(Unit& unit);
    void castSpell(Unit& unit);
    bool heal(Unit& unit);
    bool rally(Unit& unit);
    void afflict(Unit& target, int effect);

    void recordAttack(Unit& unit, int mode, int effect, int moraleChange, bool isCritical = false);
    void recordHits(const std::vector<Hit>& hits);
    void recordBuff(const Unit& target, int effect, int operation, int hpChange = 0);
    void recordPause();

    Random& random_;
    Side& attacker_;
    Side& defender_;
    const int attackerHp_;
    const int defenderHp_;
    std::map<const Unit*, int> afflictions_;  ///< the effect that each unit suffers on its next turn
    Value records_ = Value::array();
};

}  // namespace kingdoms::standin
