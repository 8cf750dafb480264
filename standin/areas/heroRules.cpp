/*
 * Turns training time into experience and experience into levels. Training is booked up to the
 * present whenever settleTraining is called, so a hero's exp is current only after that call.
 */
#include "standin/areas/heroRules.h"

#include <algorithm>

namespace kingdoms::standin {

int experienceLimit(const data::Tables& tables, const Hero& hero) {
    // The table is keyed by the level to be reached; 0 means that it has no such level.
    const int* limit = tables.heroExp.find(hero.level + 1);
    return limit ? *limit : 0;
}

void addExperience(const data::Tables& tables, const Player& player, Hero& hero, int amount) {
    if (hero.level >= player.level()) return;
    hero.exp += amount;
    // Exactly reaching the limit does not raise the level. With limits of 100 and 150, 260 points
    // give two levels and leave 10.
    while (hero.level < player.level() && hero.exp > experienceLimit(tables, hero)) {
        hero.exp -= experienceLimit(tables, hero);
        ++hero.level;
    }
    // At the player's level the surplus is lost.
    hero.exp = std::min(hero.exp, experienceLimit(tables, hero));
}

void settleTraining(const World& world, const Player& player, Hero& hero) {
    if (hero.trainingEndTime == 0) return;
    const auto trained = static_cast<double>(std::min(world.now(), hero.trainingEndTime) - hero.lastModify);
    // Half an hour at a speed of 100 with an expMulti of 0.5 gives 75 points.
    const double gain = trained * hero.expSpeed * (1 + hero.expMulti) / kHour;
    addExperience(world.tables(), player, hero, static_cast<int>(gain));
    // Moving the mark keeps the same stretch from being booked twice.
    hero.lastModify = world.now();
    if (world.now() >= hero.trainingEndTime) hero.trainingEndTime = 0;
}

int rebirthLevel(const Hero& hero) {
    return 25 + 15 * hero.grade;
}

Value heroValue(const data::Tables& tables, const Hero& hero) {
    Value record = toValue(hero);
    record.set("nextRebirthLevel", rebirthLevel(hero));
    if (const data::HeroType* type = tables.herosAvator.find(hero.typeId))
        record.set("currUnit", type->unitcount + type->unitgrowth * (hero.level - 1));
    return record;
}

}  // namespace kingdoms::standin
