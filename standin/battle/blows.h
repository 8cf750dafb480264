#pragma once

#include "base/Random.h"
#include "standin/battle/Side.h"

/// What both kinds of battle share.
namespace kingdoms::standin {

/// One of the three ways to fight.
using Art = double Might::*;

/// The soldiers that one plain blow costs the target: about a third of them, between equals.
double blow(Random& random, const Unit& striker, const Unit& target, Art art);

/// Takes that many soldiers, at least one and at most all, and returns how many it took.
int wound(Unit& unit, double amount);

std::vector<Unit*> livingUnits(Side& side);

/// The living unit that a striker in that row meets first: the nearest row, then the foremost column. The
/// side must be alive.
Unit& facingUnit(Side& side, int row);

}  // namespace kingdoms::standin
