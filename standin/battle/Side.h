#pragma once

#include <string>
#include <vector>

#include "data/Tables.h"
#include "standin/Player.h"

namespace kingdoms::standin {

/// One figure for each of the three ways to fight.
struct Might {
    double general = 0;
    double tactics = 0;
    double magic = 0;
};

/// The chances, from 0 to 1, that a blow turns out otherwise.
struct Knacks {
    double critical = 0.1;
    double dodge = 0.04;
    double block = 0.07;
    double counter = 0.05;
};

/// A hero or a nameless officer, with the soldiers under them.
struct Unit {
    int id = 0;
    std::string name{};
    int avatar = 0;
    int level = 1;
    int soldierId = 1001;
    int skillId = 1000;
    int position = 1;  ///< 1 to 9, unique within its side
    int hp = 1;
    int maxHp = 1;
    int morale = 50;
    Might attack{};
    Might defence{};
    Knacks knacks{};

    bool isAlive() const { return hp > 0; }
};

/// What one player or one army brings to a battle.
struct Side {
    int userId = 0;  ///< 0 when it is nobody's
    std::string name{};
    int level = 1;
    int avatar = 0;
    std::vector<Unit> units{};

    int hp() const;
    int maxHp() const;
    bool isAlive() const { return hp() > 0; }
    /// Raises attack and defence by so many percent, as cheers do.
    Side& boost(int attackPercent, int defencePercent);
};

/// The heroes of the player's default formation, with their gear and the player's research. With an empty
/// formation the first hero fights alone.
Side sideOf(const data::Tables& tables, const Player& player);
/// A campaign army, which always fields the same units.
Side sideOf(const data::Tables& tables, const data::Army& army);
/// Nameless guards, a little weaker than a well-equipped player of that level.
Side garrison(std::string name, int level);
/// The troops of a team army: more than one player of its level can beat, fewer than a full team.
std::vector<Side> troopsOf(const data::Army& army);

}  // namespace kingdoms::standin
