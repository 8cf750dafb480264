#pragma once

#include "standin/World.h"

namespace kingdoms::standin {

/// Something that tasks, the wheel and boxes hand out. Each of them numbers these kinds its own way.
struct Prize {
    enum class Kind {
        Silver,
        Gold,
        Exploit,
        Repute,
        Mobility,
        Levies,
        LegacyOrders,
        Spins,
        Blessings,
        Gear,
        GearPieces
    };

    Kind kind = Kind::Silver;
    int amount = 0;
    int gearId = 0;
};

void award(World& world, Player& player, const Prize& prize);

/// The count of each deed that a player has ever done.
struct DeedTally {
    static constexpr const char* kName = "deeds";

    std::map<int, int> byDeed;

    int& operator[](Deed deed) { return byDeed[static_cast<int>(deed)]; }
    void fields(Archive& field) { field("byDeed", byDeed); }
};

bool hasReached(Player& player, const Goal& goal);

}  // namespace kingdoms::standin
