/*
 * Plays a battle between two lists of troops in parallel lanes and records it for playback. The
 * constructor queues the living troops and opens the lanes; run then keeps advancing the lane with
 * the lowest clock until none can go on. Each advance fills the lane's empty places from the
 * queues, or with an attacker from a finished lane, and fights one duel. Lanes share the two
 * queues, so the order of their clocks decides which troop goes where. Losses stay in the callers'
 * troops, and the result is read from them.
 */
#include "standin/battle/LaneFight.h"

#include <algorithm>
#include <array>

namespace kingdoms::standin {
namespace {

// The first number of each record. The unary plus at each use turns the enumerator into a plain
// int.
enum Record { kEntry = 1, kStrike = 2, kDuelEnd = 3, kLaneChange = 4, kLaneEnd = 7 };

constexpr std::size_t kMaxLanes = 5;
// Added to the target's position when the attacker strikes: position 4 is written as 14, while a
// defender's strike on position 4 stays 4.
constexpr int kAttackerStrikes = 10;

// How long the client takes, in milliseconds.
constexpr int kLaneInterval = 10000;
constexpr int kMarchTime = 3300;
constexpr int kStrikeTime = 800;
constexpr int kRetreatTime = 5000;

constexpr double kCriticalPower = 1.5;
/// What each further soldier group adds to its troop's strike.
constexpr double kSupportPower = 0.3;

/// A troop's id is its slot.
Value troopsValue(const std::vector<Side>& troops) {
    // Fallen units are left out, but a troop without living units keeps its entry, so that slots
    // still match the numbers written by enter.
    Value list = Value::array();
    for (const Side& troop : troops) {
        const Value soldiers = Value::array();
        for (const Unit& unit : troop.units) {
            if (unit.isAlive())
                soldiers.push(
                    Value::array({unit.hp, unit.maxHp, data::soldierClass(unit.soldierId), unit.position}));
        }
        list.push(Value::array({list.size() + 1, troop.avatar, 0, 0, troop.name, troop.level, soldiers}));
    }
    return list;
}

// Unknown skills fight with the general figure, and all kinds other than Normal and Tactics with
// magic.
Art artOf(const Unit& unit) {
    const auto look = data::skillLook(unit.skillId);
    if (!look || look->kind == data::SkillKind::Normal) return &Might::general;
    return look->kind == data::SkillKind::Tactics ? &Might::tactics : &Might::magic;
}

}  // namespace

LaneFight::LaneFight(Random& random, std::vector<Side>& attackers, std::vector<Side>& defenders)
    : random_(random), attackers_{0, attackers}, defenders_{1, defenders} {
    // The queues hold pointers into the callers' vectors, which must not be resized while this
    // object is in use.
    for (Camp* camp : {&attackers_, &defenders_}) {
        for (Side& troop : camp->troops) {
            if (troop.isAlive()) camp->waiting.push_back(&troop);
        }
    }
    // Each lane starts later than the last, so small battles keep to few of them.
    const std::size_t fewer = std::min(attackers_.waiting.size(), defenders_.waiting.size());
    // With 1 troop on the smaller side there is 1 lane, with 2 or 3 there are 2, with 4 there are
    // 3, and from 8 on 5. An empty side still gets one lane.
    const std::size_t count = std::clamp<std::size_t>(std::min(fewer, fewer / 2 + 1), 1, kMaxLanes);
    for (int index = 0; index < static_cast<int>(count); ++index)
        lanes_.push_back({.time = index * kLaneInterval});
}

Value LaneFight::run(const Reward& reward) {
    // The troops are written before the first duel, since the fight changes their hp.
    Value report = Value::array({troopsValue(attackers_.troops), troopsValue(defenders_.troops)});
    while (Lane* lane = nextLane()) advance(*lane);

    const Value lanes = Value::array();
    for (Lane& lane : lanes_) {
        // A lane whose troops were all needed sooner elsewhere is left out.
        if (!lane.isOver) end(lane);
        // A lane with just its end record becomes an empty value, which keeps the lane indices
        // used by lane changes valid. The first lane is always written in full.
        lanes.push(lane.records.size() > 1 || lanes.empty() ? lane.records : Value());
    }
    const Reward won = isWon() ? reward : Reward{};
    report.push(lanes);
    report.push(Value::array({0, isWon() ? 1 : 2}));
    report.push(Value::array({0, won.exploit, won.gearId, won.pieceId, 0, 0, won.silver}));
    return report;
}

bool LaneFight::isWon() const {
    return std::ranges::any_of(attackers_.troops, &Side::isAlive) &&
           std::ranges::none_of(defenders_.troops, &Side::isAlive);
}

/// The lane that is furthest behind, of those that are not waiting for an attacker.
LaneFight::Lane* LaneFight::nextLane() {
    // Without reserves, a lane that lacks an attacker is passed over. Once no lane qualifies, the
    // null result ends the loop in run.
    const bool hasReserves = !attackers_.waiting.empty() || laneWithIdleAttacker();
    Lane* next = nullptr;
    for (Lane& lane : lanes_) {
        if (lane.isOver || (!lane.attacker && !hasReserves)) continue;
        if (!next || lane.time < next->time) next = &lane;
    }
    return next;
}

LaneFight::Lane* LaneFight::laneWithIdleAttacker() {
    const auto found =
        std::ranges::find_if(lanes_, [](const Lane& lane) { return lane.isOver && lane.attacker; });
    return found == lanes_.end() ? nullptr : &*found;
}

void LaneFight::advance(Lane& lane) {
    // The defender comes first: if none is left, the lane ends and keeps its attacker, which
    // another lane may then borrow.
    if (!lane.defender) lane.defender = enter(lane, defenders_);
    if (!lane.defender) return end(lane);
    if (!lane.attacker) lane.attacker = enter(lane, attackers_);
    if (!lane.attacker) {
        // Only a lane that is over hands its attacker on, so lanes never wait for each other in a circle.
        Lane& source = *laneWithIdleAttacker();
        // An idle attacker must exist here, because nextLane picks a lane without an attacker only
        // when the queue or a finished lane can supply one.
        lane.attacker = std::exchange(source.attacker, nullptr);
        // The troop can't set out before its old lane is done: with clocks at 12000 and 15000 it
        // arrives at 18300.
        lane.time = std::max(lane.time, source.time) + kMarchTime;
        lane.records.push(Value::array({+kLaneChange, 0, &source - lanes_.data()}));
    }
    duel(lane);
}

Side* LaneFight::enter(Lane& lane, Camp& camp) {
    if (camp.waiting.empty()) return nullptr;
    Side* troop = camp.waiting.front();
    camp.waiting.pop_front();
    // The distance from the start of the list, plus 1, is the slot that troopsValue wrote.
    lane.records.push(Value::array({+kEntry, camp.code, troop - camp.troops.data() + 1}));
    lane.time += kMarchTime;
    return troop;
}

void LaneFight::duel(Lane& lane) {
    for (bool byAttacker = random_.chance(0.5); lane.attacker->isAlive() && lane.defender->isAlive();
         byAttacker = !byAttacker) {
        strike(lane, byAttacker);
    }
    // A winner with 90 of 1000 hp leaves, one with 100 stays. It does not queue again, but it
    // still counts as alive in isWon. A winning defender stays in its lane.
    const bool isWon = lane.attacker->isAlive();
    // A winner that is all but spent makes way for a fresh comrade.
    const bool leaves = isWon && lane.attacker->hp() * 10 < lane.attacker->maxHp() &&
                        !attackers_.waiting.empty() && !defenders_.waiting.empty();
    lane.records.push(Value::array({+kDuelEnd, isWon ? 1 : 0, 0, 0, leaves ? 1 : 0}));
    if (leaves) lane.time += kRetreatTime;
    if (isWon) lane.defender = nullptr;
    if (!isWon || leaves) lane.attacker = nullptr;
}

void LaneFight::strike(Lane& lane, bool byAttacker) {
    // Never empty, because duel checks before each strike that both troops are alive.
    const std::vector<Unit*> strikers = livingUnits(byAttacker ? *lane.attacker : *lane.defender);
    const Unit& leader = *random_.pick(strikers);
    Unit& target = facingUnit(byAttacker ? *lane.defender : *lane.attacker, data::placeRow(leader.position));
    // One striker gives 1.3, five give 2.5, and a critical blow raises that to 3.75.
    double power = 1 + kSupportPower * static_cast<double>(strikers.size());
    if (random_.chance(leader.knacks.critical)) power *= kCriticalPower;
    const int lost = wound(target, power * blow(random_, leader, target, artOf(leader)));
    lane.records.push(Value::array({+kStrike, target.position + (byAttacker ? kAttackerStrikes : 0), -lost}));
    lane.time += kStrikeTime;
}

void LaneFight::end(Lane& lane) {
    lane.isOver = true;
    lane.records.push(Value::arrayOf(std::array{+kLaneEnd}));
}

}  // namespace kingdoms::standin
