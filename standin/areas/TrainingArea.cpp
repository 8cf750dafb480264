/*
 * Trains heroes over time and sells what speeds this up: faster modes, legacies and more slots.
 * start() only writes the end, the mode and the hourly rate into the hero; settleTraining() later
 * turns elapsed time into experience. Requests about one hero therefore go through settledHero()
 * before they look at its training, while onTick() settles the heroes nobody asks about. The
 * handlers refuse first and take payment last.
 */
#include "standin/areas/TrainingArea.h"

#include <algorithm>
#include <array>

#include "data/protocol.h"
#include "standin/areas/HeroesArea.h"
#include "standin/areas/heroRules.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr int kShortTraining = 2;
// The mode a training starts with. raiseSpeed() accepts only modes above it.
constexpr int kNormalSpeed = 6;
constexpr int kLegacyGold = 16;
/// Gold of the two longest trainings, by mode; the others are paid in silver.
constexpr std::array<std::pair<int, int>, 2> kTrainingGold{{{4, 6}, {5, 45}}};
constexpr Seconds kLegacyCooldown = 15 * kMinute;
constexpr int kNotTraining = 2;

// At player level 20 the short training costs 500 and the others 1200.
int trainingSilver(const Player& player, int mode) {
    return (mode == kShortTraining ? 25 : 60) * player.level();
}

// 0 means that the mode is paid in silver; start() relies on this to choose the currency.
int trainingGold(int mode) {
    const auto* found = std::ranges::find(kTrainingGold, mode, &std::pair<int, int>::first);
    return found == kTrainingGold.end() ? 0 : found->second;
}

// The levels of both training grounds are added up. Player level 20 with grounds of 3 and 2 gives
// 300 + 9000 + 750 = 10050.
int experiencePerHour(const Player& player) {
    const int grounds =
        player.buildingLevel(data::BUILDING_TRIALS_I) + player.buildingLevel(data::BUILDING_TRIALS_II);
    return 300 + 450 * player.level() + 150 * grounds;
}

// Half an hour's worth at the player's present rate, not at the one stored in the hero.
int legacyExperience(const Player& player) {
    return experiencePerHour(player) / 2;
}

int legacyExploit(const Player& player) {
    return 10 * player.level();
}

}  // namespace

TrainingArea::TrainingArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_TRAIN_GETHEROlIST, &TrainingArea::list);
    on(C_TRAIN_GETHERO, &TrainingArea::detail);
    on(C_TRAIN_TRAINING, &TrainingArea::start);
    on(C_TRAIN_TRAINMODEL, &TrainingArea::raiseSpeed);
    on(C_TRAIN_ENDTRAINING, &TrainingArea::stop);
    on(C_TRAIN_LEAGCY, &TrainingArea::legacy);
    on(C_HERO_ADDTEAM, &TrainingArea::addSlot);
}

void TrainingArea::onNewPlayer(Player& player) {
    // Rounded down: level 25 brings 2 orders, a level below 10 none.
    player.extend.legacyOrder += player.level() / 10;
}

// Settling drops the fraction of a point, so it waits until a level or the end is reached.
void TrainingArea::onTick() {
    for (Player* player : world.players()) {
        for (Hero& hero : player->heroes) {
            // Settling is tried on a copy, which replaces the hero only if its level or the end of
            // its training has changed. Otherwise the hero keeps its old starting point and loses
            // no fraction.
            Hero settled = hero;
            settleTraining(world, *player, settled);
            if (settled.level != hero.level || settled.trainingEndTime != hero.trainingEndTime)
                hero = settled;
        }
    }
}

// Writes to the hero itself, even if the request is refused afterwards. Without it, a training
// that ran out since the last tick would still look active.
Hero* TrainingArea::settledHero(Player& player, const Value& params) {
    Hero* hero = player.findHero(params["heroId"].asInt());
    if (hero) settleTraining(world, player, *hero);
    return hero;
}

/// A tenth below the price list that the client carries.
int TrainingArea::slotPrice(const Player& player) const {
    // The table is keyed by the number of slots owned, and a missing row means that no more are
    // for sale. The tenth is rounded down: 50 becomes 45, and 45 becomes 41.
    const int* price = tables.trainNum.find(player.user.maxTraining);
    return price ? *price - *price / 10 : 0;
}

Value TrainingArea::list(Player& player) {
    const Value heroes = Value::array();
    for (const Hero& hero : player.heroes) heroes.push(heroValue(tables, hero));
    const Value goldCost = Value::object();
    for (const auto& [mode, gold] : kTrainingGold) goldCost.set(std::to_string(mode), {{"goldCost", gold}});
    const Value costs{{"trainingCost", trainingSilver(player, kShortTraining)},
                      {"advTrainingCost", trainingSilver(player, kShortTraining + 1)},
                      {"goldCost", goldCost}};
    return {{"heros", heroes},
            {"trainingHeroNum", player.heroesInTraining()},
            {"allTrainingCost", costs},
            {"maxTrainingCost", slotPrice(player)},
            {"needGold", HeroesArea::fosterPrices(player)},
            {"legacyGold", kLegacyGold},
            {"legacyExp", legacyExperience(player)},
            {"legacyExploit", legacyExploit(player)},
            {"time", player.legacyTimerValue()}};
}

Value TrainingArea::detail(Player& player, const Value& params) {
    const Hero* hero = settledHero(player, params);
    if (!hero) return refuse(kUnknownHero);
    return {{"hero", heroValue(tables, *hero)}};
}

Value TrainingArea::start(Player& player, const Value& params) {
    constexpr int kAlreadyTraining = 2;
    constexpr int kNoFreeSlot = 3;
    constexpr int kLackingSilver = 4;
    constexpr int kLackingGold = 5;
    constexpr int kUnknownLength = 6;

    Hero* hero = settledHero(player, params);
    const data::TrainMode* length = tables.trainModel.find(params["mode"]);
    if (!hero) return refuse(kUnknownHero);
    // The table also has rows without hours, which are no lengths to train for.
    if (!length || length->hours == 0) return refuse(kUnknownLength);
    if (hero->trainingEndTime != 0) return refuse(kAlreadyTraining);
    if (player.heroesInTraining() >= player.user.maxTraining) return refuse(kNoFreeSlot);
    const int gold = trainingGold(length->mode);
    // Silver trainings pass through here with a price of 0 and go on to the silver payment below.
    if (!player.payGold(gold)) return refuse(kLackingGold);
    if (gold == 0 && !player.paySilver(trainingSilver(player, length->mode))) return refuse(kLackingSilver);

    hero->lastModify = world.now();
    hero->trainingEndTime = world.now() + length->hours * kHour;
    hero->trainingMode = kNormalSpeed;
    // Worked out from the player's level and buildings at this moment.
    hero->expSpeed = experiencePerHour(player);
    // Clears the bonus that an earlier training may have left behind.
    hero->expMulti = 0;
    world.record(player, Deed::TrainHero);
    return {{"hero", heroValue(tables, *hero)}, {"user", player.userValue()}};
}

Value TrainingArea::raiseSpeed(Player& player, const Value& params) {
    constexpr int kNotFaster = 3;
    constexpr int kLackingGold = 4;

    // Settling first credits the time so far at the old speed, before the multiplier changes.
    Hero* hero = settledHero(player, params);
    const data::TrainMode* speed = tables.trainModel.find(params["mode"]);
    if (!hero) return refuse(kUnknownHero);
    if (hero->trainingEndTime == 0) return refuse(kNotTraining);
    // The same speed again is refused too, so nobody pays twice for one.
    if (!speed || speed->mode <= hero->trainingMode) return refuse(kNotFaster);
    if (!player.payGold(speed->gold)) return refuse(kLackingGold);
    hero->trainingMode = speed->mode;
    // Holds only the extra part: 150 percent becomes 0.5, and 100 would be 0. Dividing by 100.0
    // keeps the fraction.
    hero->expMulti = (speed->percent - 100) / 100.0;
    return {};
}

Value TrainingArea::stop(Player& player, const Value& params) {
    constexpr int kLackingGold = 3;

    // Experience earned up to now is credited here; once trainingEndTime is 0 the hero counts as
    // not training.
    Hero* hero = settledHero(player, params);
    if (!hero) return refuse(kUnknownHero);
    if (hero->trainingEndTime == 0) return refuse(kNotTraining);
    // Costs 1 gold if the table has no price. What was paid at the start is not given back.
    if (!player.payGold(goldPrice(tables, data::staticInfo::ID_END_TRAINING).value_or(1)))
        return refuse(kLackingGold);
    hero->trainingEndTime = 0;
    return {{"user", player.userValue()}};
}

Value TrainingArea::legacy(Player& player, const Value& params) {
    constexpr int kForGold = 1;
    constexpr int kForOrder = 2;
    constexpr int kAtPlayerLevel = 3;
    constexpr int kLackingExploit = 4;
    constexpr int kLackingGold = 5;
    constexpr int kCooling = 6;
    constexpr int kLackingOrder = 7;

    Hero* hero = settledHero(player, params);
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_LEGACY);
    if (!hero) return refuse(kUnknownHero);
    if (hero->trainingEndTime == 0) return refuse(kNotTraining);
    // A hero at the player's level or above cannot receive a legacy.
    if (hero->level >= player.level()) return refuse(kAtPlayerLevel);
    if (cooldown.isRunning()) return refuse(kCooling);

    // Type 2 spends an order and type 1 gold; any other value is charged in exploit.
    if (const int payment = params["type"].asInt(); payment == kForOrder) {
        if (player.extend.legacyOrder <= 0) return refuse(kLackingOrder);
        --player.extend.legacyOrder;
    } else if (payment == kForGold) {
        if (!player.payGold(kLegacyGold)) return refuse(kLackingGold);
    } else if (!player.payExploit(legacyExploit(player))) {
        return refuse(kLackingExploit);
    }
    addExperience(tables, player, *hero, legacyExperience(player));
    // Started only after a successful payment, and the same for all three ways of paying.
    world.startCooldown(cooldown, kLegacyCooldown);
    return {{"hero", heroValue(tables, *hero)}, {"time", player.legacyTimerValue()}};
}

Value TrainingArea::addSlot(Player& player) {
    constexpr int kAllBought = 1;
    constexpr int kLackingGold = 2;

    if (slotPrice(player) == 0) return refuse(kAllBought);
    if (!player.payGold(slotPrice(player))) return refuse(kLackingGold);
    ++player.user.maxTraining;
    // The price is looked up again after the increase, so nextCost belongs to the following slot
    // and is 0 after the last.
    return {{"nextCost", slotPrice(player)}, {"user", player.userValue()}};
}

}  // namespace kingdoms::standin
