#pragma once

#include <map>
#include <set>
#include <vector>

#include "standin/AreaStates.h"
#include "standin/records.h"

namespace kingdoms::standin {

/// A character, real or simulated, with the state that more than one area needs. Changes to `user`, `extend`,
/// `cooldowns` and `buffs` are pushed to its client without further ado.
struct Player {
    static constexpr int kFirstFormation = 101;
    /// Cooldown rows are numbered apart from their kinds.
    static constexpr int kFirstCooldown = 31;
    /// The hero list names the legacy cooldown by an id of its own, which the speed-ups accept as well.
    static constexpr int kLegacyTimerOffset = 5000;
    /// The user record's `userId` stands this far above its `id`, so that a reader who takes one for the
    /// other finds nobody.
    static constexpr int kUserIdOffset = 70'000;

    UserRecord user;
    UserExtend extend;
    std::vector<Cooldown> cooldowns;  ///< the build slots, and one row of every other kind
    std::vector<Buff> buffs;
    std::map<int, int> buildings;  ///< level by type
    std::vector<Hero> heroes;
    std::map<int, int> heroTokens;  ///< count by hero type
    std::vector<Gear> gear;
    std::map<int, int> research;          ///< level by key, formations included
    std::map<int, Positions> formations;  ///< by research key
    int defaultFormation = kFirstFormation;
    std::set<int> beatenArmies;
    std::vector<Mail> mails;  ///< newest first
    Seconds protectTime = 0;
    int mobilityPurchases = 0;  ///< today
    bool isSimulated = false;
    AreaStates states;

    void fields(Archive& field);

    int id() const { return user.id; }
    int level() const { return user.level; }

    /// An area's own record for this player.
    template <class State>
    State& state() {
        return states.get<State>();
    }

    // Each takes the amount and returns true, or returns false and takes nothing.
    [[nodiscard]] bool payGold(int amount);
    [[nodiscard]] bool paySilver(int amount);
    [[nodiscard]] bool payExploit(int amount);
    [[nodiscard]] bool payMobility(int amount);
    /// What the treasury cannot hold is lost.
    void addSilver(int amount);

    /// The (first) row of a `COOLDOWN_` kind.
    Cooldown& cooldown(int kind);
    Cooldown& addCooldown(int kind);
    std::vector<Cooldown*> buildSlots();

    // 0 for what the player lacks.
    int buildingLevel(int typeId) const;
    int researchLevel(int key) const;

    // Null for an id that is not the player's.
    Cooldown* findCooldown(int cooldownId);
    /// The legacy cooldown as the hero list shows it, its id as text.
    Value legacyTimerValue();
    Hero* findHero(int heroId);
    Gear* findGear(int gearId);

    int heroesInTraining() const;

    /// The "user" of a reply.
    Value userValue() const;
    /// A row of "userBuildings".
    Value buildingValue(int typeId) const;
};

}  // namespace kingdoms::standin
