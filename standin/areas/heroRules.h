#pragma once

#include "standin/World.h"

namespace kingdoms::standin {

/// The `ret` of every request about a hero who is not the player's.
inline constexpr int kUnknownHero = 1;

/// The experience that takes a hero to the next level.
int experienceLimit(const data::Tables& tables, const Hero& hero);
/// Adds experience and the levels that it earns. No hero outgrows the player.
void addExperience(const data::Tables& tables, const Player& player, Hero& hero, int amount);
/// Books what the hero's training has brought so far, and ends a training that is over.
void settleTraining(const World& world, const Player& player, Hero& hero);
int rebirthLevel(const Hero& hero);
/// The "hero" of a reply.
Value heroValue(const data::Tables& tables, const Hero& hero);

}  // namespace kingdoms::standin
