#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Value.h"

namespace kingdoms {

/// A defender's front key is its position plus this.
inline constexpr int kDefenderKeys = 10;

struct SingleBattleUnit {
    int soldierId = 0;
    int skillId = 0;
    int hp = 0;
    int maxHp = 0;
    int morale = 0;
    int position = 1;  ///< 1 to 9, unique within its side
};

struct SingleBattleSide {
    std::string name;
    int level = 0;
    std::vector<SingleBattleUnit> units;
};

/// A record's front keys are as they came, and may name no front.
namespace singleRecord {

enum class Mode { General, Tactics, Magic };

struct Attack {
    int key = 0;
    bool isCritical = false;
    Mode mode = Mode::General;
    std::optional<int> effect;
    int moraleChange = 0;
};

struct Buff {
    enum class Operation { Remove, Add, Missed };
    struct Target {
        int key = 0;
        Operation operation = Operation::Missed;
        int hpChange = 0;
    };

    int effect = 0;
    std::vector<Target> targets;
};

struct Hits {
    struct Target {
        int key = 0;
        int result = 0;  ///< 0 a plain hit, 1 block, 2 dodge, 3 fail, 4 counterattack
        int hpChange = 0;
        int moraleChange = 0;
    };

    std::vector<Target> targets;
};

struct Pause {
    bool isShort = false;
};

struct End {
    int attackerLosses = 0;
    int defenderLosses = 0;
    int result = 0;

    bool isWon() const { return result == 1; }
};

struct Reward {
    int exploit = 0;
    int gearId = 0;
    int pieceId = 0;
    int tokenHero = 0;
    int tokens = 0;  ///< of that hero, now held
};

struct Unknown {};

}  // namespace singleRecord

using SingleBattleRecord =
    std::variant<singleRecord::Unknown, singleRecord::Attack, singleRecord::Buff, singleRecord::Hits,
                 singleRecord::Pause, singleRecord::End, singleRecord::Reward>;

/// A battle of two sides on their three-by-three grids.
struct SingleBattleReport {
    /// Nothing for data that is misshapen, beyond any sane size, or does not close with an end record.
    static std::optional<SingleBattleReport> parse(const Value& data);

    SingleBattleSide attacker;
    SingleBattleSide defender;
    std::vector<SingleBattleRecord> records;
    /// The last record, and the one before it if that is a reward.
    singleRecord::End end;
    std::optional<singleRecord::Reward> reward;
};

}  // namespace kingdoms
