/*
 * Works out the damage of a blow, applies it, and picks the unit that receives it.
 */
#include "standin/battle/blows.h"

#include <algorithm>
#include <cmath>

namespace kingdoms::standin {

double blow(Random& random, const Unit& striker, const Unit& target, Art art) {
    const double attack = striker.attack.*art;
    const double luck = 0.9 + 0.2 * random.fraction();
    // With attack and defence 100 and luck 1, this is 1.25 * 10000 / 200 = 62.5.
    return 1.25 * luck * attack * attack / std::max(1.0, attack + target.defence.*art);
}

int wound(Unit& unit, double amount) {
    const int lost = std::min(unit.hp, std::max(1, static_cast<int>(amount)));
    unit.hp -= lost;
    return lost;
}

std::vector<Unit*> livingUnits(Side& side) {
    std::vector<Unit*> living;
    for (Unit& unit : side.units) {
        if (unit.isAlive()) living.push_back(&unit);
    }
    return living;
}

Unit& facingUnit(Side& side, int row) {
    // The pair compares row distance first, so position only settles ties. The minimum is a copied
    // pointer, which outlives the temporary list.
    return *std::ranges::min(livingUnits(side), {}, [row](const Unit* unit) {
        return std::pair(std::abs(data::placeRow(unit->position) - row), unit->position);
    });
}

}  // namespace kingdoms::standin
