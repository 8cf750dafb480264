#pragma once

#include <map>
#include <set>
#include <vector>

#include "base/Clock.h"
#include "standin/Archive.h"

namespace kingdoms::standin {

/// A player's hero in the mine war.
struct Miner {
    int cell = 0;
    bool isPresent = false;
    Seconds walkEnd = 0;
    Seconds digEnd = 0;
    int attackPlus = 0;
    int defendPlus = 0;
    int wounds = 0;  ///< what battles have taken off its strength, in percent
    std::set<int> buffs{};
    std::vector<int> orders{1, 2, 3, 4};

    void fields(Archive& field) {
        field("cell", cell);
        field("isPresent", isPresent);
        field("walkEnd", walkEnd);
        field("digEnd", digEnd);
        field("attackPlus", attackPlus);
        field("defendPlus", defendPlus);
        field("wounds", wounds);
        field("buffs", buffs);
        field("orders", orders);
    }
};

/// The mine war that is running: `world.state<MineWarBoard>()`.
struct MineWarBoard {
    static constexpr const char* kName = "mineWar";

    Seconds start = 0;              ///< which war this is; 0 between two
    std::map<int, int> owners{};    ///< country by cell
    std::map<int, Miner> miners{};  ///< by user id
    int strongCountry = 0;
    std::optional<int> doubleCell{};
    int richness = 0;  ///< added to every mine's capacity
    /// When the simulated players next act, and how often they have.
    Seconds nextTurn = 0;
    int turns = 0;

    void fields(Archive& field) {
        field("start", start);
        field("owners", owners);
        field("miners", miners);
        field("strongCountry", strongCountry);
        field("doubleCell", doubleCell);
        field("richness", richness);
        field("nextTurn", nextTurn);
        field("turns", turns);
    }
};

}  // namespace kingdoms::standin
