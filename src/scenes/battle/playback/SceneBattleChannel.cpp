/*
 * Plays the records of one lane in order. initRound() takes the next record and hands it to its
 * handler, which starts the animations and then schedules the next round through continueAfter().
 * The chain pauses at a lane change until the source lane has ended, when the playback calls
 * changeChannel(), and it stops at the end record or once the playback is finished. Troops keep
 * their place in lane units, which walk() turns into marches.
 */
#include "scenes/battle/playback/SceneBattleChannel.h"

#include <cmath>

#include "scenes/battle/playback/SceneBattlePVP.h"

namespace kingdoms {
namespace {

using namespace laneRecord;

// Lengths along a lane, in units.
constexpr double TROOP_TOTAL_UNIT = 15;
// Each camp measures from its own end of the lane. With both at 5.5, a gap of 4 is left, so an
// attacker pushed on to 11 would meet a defender driven back to 0.
constexpr double TROOP_ATTACK_INIT_UNIT = 5.5;
constexpr double TROOP_DEFEND_INIT_UNIT = 5.5;
constexpr double TROOP_ATTACK_LIMIT_UNIT = 11;
constexpr double TROOP_DEFEND_LIMIT_UNIT = 0;
constexpr double TROOP_INTERVAL_UNIT = 5;

constexpr Millis kUnitTime = 600;
constexpr Millis kHitDelay = 200;
constexpr Millis kPushDelay = 400;
constexpr Millis kStrikeTime = 800;
constexpr Millis kVictoryTime = 500;
constexpr Millis kLeaveTime = 5000;
constexpr Millis kChangeTime = 3000;

/// The percentages of a troop's strength from which a blow pushes it back, and beyond which it does so far.
constexpr int kPushingBlow = 10;
constexpr int kHeavyBlow = 50;
constexpr double kHeavyPush = 3;

constexpr Point kOffField{0, kContentHeight + 200};

double firstMarch(Camp camp) {
    return camp == Camp::CAMP_ATTACKER ? TROOP_ATTACK_INIT_UNIT : TROOP_DEFEND_INIT_UNIT;
}

}  // namespace

SceneBattleChannel::SceneBattleChannel(Stage& stage, SceneBattlePVP& parent, int index,
                                       std::vector<LaneRecord> data)
    : Group(stage), playback_(parent), index_(index), data_(std::move(data)) {}

// The counter moves on before the handler runs, so a lane resumed by changeChannel() goes on with
// the record after the lane change.
void SceneBattleChannel::initRound() {
    if (playback_.isFinished() || round_ >= data_.size()) return;
    const LaneRecord& record = data_[round_++];
    if (const auto* entry = std::get_if<Entry>(&record)) action1(*entry);
    if (const auto* strike = std::get_if<Strike>(&record)) action2(*strike);
    if (const auto* duel = std::get_if<DuelEnd>(&record)) action3(*duel);
    if (const auto* change = std::get_if<LaneChange>(&record)) action4(*change);
    if (std::holds_alternative<End>(record)) action7();
}

void SceneBattleChannel::continueAfter(Millis delay) {
    after(delay, [this] { initRound(); });
}

void SceneBattleChannel::action1(const Entry& entry) {
    Troop* troop = playback_.takeTroop(entry.camp, entry.troopId);
    // A troop that is unknown or already taken is skipped, so the lane does not stall.
    if (!troop) return continueAfter(0);
    (entry.camp == Camp::CAMP_ATTACKER ? attacker_ : defender_) = troop;

    const Troop* enemy = getTroop(opposite(entry.camp));
    // The exact comparison holds because 5.5 and the pushes of 1 and 3 have exact binary forms. If
    // the enemy has moved to 6.5, the newcomer walks 15 - 6.5 - 5 = 3.5 units instead.
    const bool isFirst = !enemy || enemy->pos == firstMarch(enemy->camp);
    troop->enterAt(laneLayout::getChannelPosition(entry.camp, index_));
    continueAfter(
        walk(*troop, isFirst ? firstMarch(entry.camp) : TROOP_TOTAL_UNIT - enemy->pos - TROOP_INTERVAL_UNIT));
}

// The blow starts at once, the hit follows at 200 ms, the push at 400 ms and the next record at
// 800 ms. Without both troops the record is skipped.
void SceneBattleChannel::action2(const Strike& strike) {
    Troop* striker = getTroop(strike.striker);
    Troop* struck = getTroop(opposite(strike.striker));
    if (!striker || !struck) return continueAfter(0);
    striker->playAction(laneLayout::ACTION_ATTACK);
    after(kHitDelay, [struck, strike] {
        struck->playAction(laneLayout::ACTION_HIT);
        struck->changeHp(strike.hpChange, strike.spot);
    });
    after(kPushDelay, [striker, struck, strike] { walkByHp(*striker, *struck, strike.hpChange); });
    continueAfter(kStrikeTime);
}

void SceneBattleChannel::action3(const DuelEnd& duel) {
    Troop* winner = getTroop(duel.winner);
    // The loser is hidden, not removed, so pointers held by running timers stay good and its place
    // can still be read.
    if (Troop* loser = getTroop(opposite(duel.winner))) loser->setVisible(false);
    if (winner && duel.leaves) {
        winner->marchTo(kOffField, kLeaveTime, laneLayout::ACTION_BACK);
        return continueAfter(kLeaveTime);
    }
    if (winner) winner->playAction(laneLayout::ACTION_WIN);
    continueAfter(kVictoryTime);
}

void SceneBattleChannel::action4(const LaneChange& change) {
    targetChannel_ = change.source;
    changeChannel();
}

// Called both by the lane change itself and whenever any lane ends. If the source has not started
// or not ended, the target is kept for a later call. It is cleared before going on, so that
// further calls cannot start a second chain of rounds.
void SceneBattleChannel::changeChannel() {
    const SceneBattleChannel* source = targetChannel_ ? playback_.channel(*targetChannel_) : nullptr;
    if (!source || !source->isFinish()) return;
    targetChannel_.reset();
    if (!source->attacker_) return continueAfter(0);
    attacker_ = source->attacker_;
    attacker_->marchTo(laneLayout::getChannelPosition(Camp::CAMP_ATTACKER, index_), kChangeTime);
    continueAfter(kChangeTime);
}

void SceneBattleChannel::action7() {
    // Must come before channelEnded(), which lets waiting lanes test this very flag.
    isFinish_ = true;
    playback_.channelEnded();
}

// A walk that would reach the limit is refused whole, not shortened: an attacker at 8.5 takes a
// push of 1 but not one of 3. A walk of 5.5 units lasts 3300 ms.
Millis SceneBattleChannel::walk(Troop& troop, double units) {
    const double reached = troop.pos + units;
    const bool isRefused = troop.camp == Camp::CAMP_ATTACKER ? reached >= TROOP_ATTACK_LIMIT_UNIT
                                                             : reached <= TROOP_DEFEND_LIMIT_UNIT;
    if (isRefused) {
        troop.stopAction();
        return 0;
    }
    troop.pos = reached;
    const auto time = static_cast<Millis>(kUnitTime * std::abs(units));
    // Counts from the destination because the last march may still be running: a push of 3 takes
    // 1800 ms, longer than a strike.
    troop.marchTo(troop.destination() + laneLayout::unitStep(troop.camp) * units, time);
    return time;
}

// Losses are negative. Of 1000 strength, losing 99 pushes nobody, 100 to 500 push by 1 and 501 by
// 3. The 64-bit product keeps large losses from overflowing.
void SceneBattleChannel::walkByHp(Troop& striker, Troop& struck, int change) {
    const std::int64_t hundredfoldLoss = -100 * std::int64_t{change};
    if (change >= 0 || hundredfoldLoss < kPushingBlow * struck.maxHp()) return;
    const double units = hundredfoldLoss > kHeavyBlow * struck.maxHp() ? kHeavyPush : 1;
    walk(striker, units);
    walk(struck, -units);
}

}  // namespace kingdoms
