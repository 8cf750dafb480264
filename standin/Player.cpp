/*
 * Keeps a player's purses, levels, timers and lists, and shapes some of the values that a client
 * is sent. Payments share `pay`, which either takes the full amount or changes nothing. Lookups by
 * id return pointers into the player's own vectors, which adding to that vector can make invalid.
 */
#include "standin/Player.h"

#include <stdexcept>

#include "data/constants.h"

namespace kingdoms::standin {
namespace {

bool pay(int& purse, int amount) {
    // Refuses a negative amount, which would otherwise add to the purse. With 50 in it, 50 is paid
    // and 51 is not.
    if (amount < 0 || amount > purse) return false;
    purse -= amount;
    return true;
}

int levelOf(const std::map<int, int>& levels, int key) {
    const auto found = levels.find(key);
    return found == levels.end() ? 0 : found->second;
}

template <class Row>
Row* withId(std::vector<Row>& rows, int id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void Player::fields(Archive& field) {
    field("user", user);
    field("extend", extend);
    field("cooldowns", cooldowns);
    field("buffs", buffs);
    field("buildings", buildings);
    field("heroes", heroes);
    field("heroTokens", heroTokens);
    field("gear", gear);
    field("research", research);
    field("formations", formations);
    field("defaultFormation", defaultFormation);
    field("beatenArmies", beatenArmies);
    field("mails", mails);
    field("protectTime", protectTime);
    field("mobilityPurchases", mobilityPurchases);
    field("isSimulated", isSimulated);
    field("states", states);
}

bool Player::payGold(int amount) {
    return pay(user.goldCoin, amount);
}

bool Player::paySilver(int amount) {
    return pay(user.currSilver, amount);
}

bool Player::payExploit(int amount) {
    return pay(user.exploit, amount);
}

bool Player::payMobility(int amount) {
    return pay(user.currMobility, amount);
}

void Player::addSilver(int amount) {
    // Room is never negative, as clamp needs its bounds in order. At 950 of 1000, adding 100 gives
    // 50; a purse already above the limit stays unchanged.
    const int room = std::max(0, user.maxSilver - user.currSilver);
    user.currSilver += std::clamp(amount, 0, room);
}

Cooldown& Player::cooldown(int kind) {
    const auto found = std::ranges::find(cooldowns, std::to_string(kind), &Cooldown::type);
    if (found == cooldowns.end()) throw std::out_of_range("no such kind of cooldown");
    return *found;
}

Cooldown& Player::addCooldown(int kind) {
    // The row count gives the id, so ids stay distinct as long as rows are not removed.
    cooldowns.push_back(
        {.id = kFirstCooldown + static_cast<int>(cooldowns.size()), .type = std::to_string(kind)});
    return cooldowns.back();
}

std::vector<Cooldown*> Player::buildSlots() {
    std::vector<Cooldown*> slots;
    for (Cooldown& row : cooldowns) {
        if (row.type == std::to_string(data::COOLDOWN_BUILD)) slots.push_back(&row);
    }
    return slots;
}

int Player::buildingLevel(int typeId) const {
    return levelOf(buildings, typeId);
}

int Player::researchLevel(int key) const {
    return levelOf(research, key);
}

Cooldown* Player::findCooldown(int cooldownId) {
    // The legacy row can also be asked for by its id plus the offset, the form `legacyTimerValue`
    // gives out. The type check keeps other rows from answering to a shifted id, which is then
    // tried as a plain one.
    Cooldown* legacy =
        cooldownId > kLegacyTimerOffset ? withId(cooldowns, cooldownId - kLegacyTimerOffset) : nullptr;
    if (legacy && legacy->type == std::to_string(data::COOLDOWN_LEGACY)) return legacy;
    return withId(cooldowns, cooldownId);
}

Value Player::legacyTimerValue() {
    const Value timer = toValue(cooldown(data::COOLDOWN_LEGACY));
    timer.set("id", std::to_string(timer["id"].asInt() + kLegacyTimerOffset));
    return timer;
}

Hero* Player::findHero(int heroId) {
    return withId(heroes, heroId);
}

Gear* Player::findGear(int gearId) {
    return withId(gear, gearId);
}

int Player::heroesInTraining() const {
    // A hero counts until `trainingEndTime` is set back to 0, even if that time has passed.
    return static_cast<int>(
        std::ranges::count_if(heroes, [](const Hero& hero) { return hero.trainingEndTime != 0; }));
}

Value Player::userValue() const {
    Value record = toValue(user);
    // Some screens know these two by other names.
    record.set("userId", user.id + kUserIdOffset);
    record.set("country", user.countryId);
    return record;
}

Value Player::buildingValue(int typeId) const {
    // A type the player lacks gives level 0 rather than no value.
    return {{"userId", id()}, {"typeId", std::to_string(typeId)}, {"level", buildingLevel(typeId)}};
}

}  // namespace kingdoms::standin
