/*
 * Runs a wheel whose spins are drawn at once but paid later. A spin only stores the slot number;
 * credit then awards the stored slots and moves them to the log. Opening the wheel credits first,
 * so wins left over from an earlier visit are paid and appear on the log page in the same reply.
 * Slots are numbered from 1 throughout, in the state as well as towards the client.
 */
#include "standin/areas/tasks/WheelArea.h"

#include <fmt/chrono.h>

#include "standin/areas/tasks/prizes.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

using Kind = Prize::Kind;

constexpr int kFreeSpinsPerDay = 3;
constexpr int kDefaultPrice = 10;
constexpr std::int64_t kLogPageSize = 6;
// Ten full pages of six.
constexpr std::size_t kLogLength = 60;

struct Slot {
    int typeId = 0;
    Prize prize;
};

// The stand-in keeps no grain; it is sold at once, for as much silver.
constexpr std::array<Slot, 14> kSlots{{
    {1, {Kind::Silver, 1000}},
    {2, {Kind::Exploit, 100}},
    {10, {Kind::Gold, 5}},
    {5, {Kind::Mobility, 2}},
    {3, {Kind::Repute, 50}},
    {4, {Kind::Silver, 800}},
    {7, {Kind::LegacyOrders, 1}},
    {1, {Kind::Silver, 5000}},
    {6, {Kind::Levies, 2}},
    {2, {Kind::Exploit, 400}},
    {9, {Kind::Blessings, 1}},
    {10, {Kind::Gold, 30}},
    {5, {Kind::Mobility, 5}},
    {3, {Kind::Repute, 200}},
}};

struct Win {
    int slot = 0;
    Seconds time = 0;

    void fields(Archive& field) {
        field("slot", slot);
        field("time", time);
    }
};

struct WheelState {
    static constexpr const char* kName = "wheel";

    // Slots won but not yet paid, in the order of the spins.
    std::vector<int> held;
    /// Newest first.
    std::vector<Win> log;

    void fields(Archive& field) {
        field("held", held);
        field("log", log);
    }
};

Value slotValue(int slot) {
    // A number outside 1 to 14 makes at() throw.
    return {{"id", slot}, {"typeId", kSlots.at(slot - 1).typeId}, {"num", kSlots.at(slot - 1).prize.amount}};
}

}  // namespace

WheelArea::WheelArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_TURNTABLE_INFO, &WheelArea::wheel);
    on(C_TURNTABLE_START, &WheelArea::spin);
    on(C_TURNTABLE_BUY, &WheelArea::buySpins);
    on(C_TURNTABLE_REWARDS, &WheelArea::credit);
    on(C_TURNTABLE_PAGEINFO, &WheelArea::logPage);
}

void WheelArea::onNewDay(Player& player) {
    // Set, not added, so unused free spins do not pile up.
    player.extend.turntableFreeTimes = kFreeSpinsPerDay;
}

Value WheelArea::wheel(Player& player) {
    credit(player);
    Value reply = logPage(player, {{"page", 1}});
    reply.set("turntableInfos", Value::array());
    for (int slot = 1; slot <= std::ssize(kSlots); ++slot) reply["turntableInfos"].push(slotValue(slot));
    return reply;
}

Value WheelArea::spin(Player& player) {
    constexpr int kNoSpins = 1;
    UserExtend& extend = player.extend;
    // Free spins go first. The reference lets the decrement below reach whichever count was
    // chosen.
    int& spins = extend.turntableFreeTimes > 0 ? extend.turntableFreeTimes : extend.turntableRemainingTimes;
    if (spins <= 0) return refuse(kNoSpins);
    --spins;
    const int slot = world.random().between(1, static_cast<int>(kSlots.size()));
    player.state<WheelState>().held.push_back(slot);
    world.record(player, Deed::SpinWheel);
    return {{"item", slotValue(slot)},
            {"turntableRemainingTimes", extend.turntableFreeTimes + extend.turntableRemainingTimes}};
}

Value WheelArea::buySpins(Player& player, const Value& params) {
    constexpr int kBadCount = 1;
    constexpr int kLackingGold = 2;
    const int times = params["times"].asInt();
    if (times != 1 && times != 10) return refuse(kBadCount);
    // Ten spins get no discount: at the default price they cost 100 gold.
    if (!player.payGold(times *
                        goldPrice(tables, data::staticInfo::ID_BUY_TURNTABLE).value_or(kDefaultPrice)))
        return refuse(kLackingGold);
    return {{"turntableRemainingTimes", player.extend.turntableRemainingTimes += times}};
}

Value WheelArea::credit(Player& player) {
    WheelState& state = player.state<WheelState>();
    // Empties the list before paying, so a repeated request finds nothing to pay.
    for (const int slot : std::exchange(state.held, {})) {
        award(world, player, kSlots.at(slot - 1).prize);
        state.log.insert(state.log.begin(), {slot, world.now()});
    }
    // The minimum matters: a plain resize to 60 would pad a short log with entries of slot 0, on
    // which slotValue throws.
    state.log.resize(std::min(state.log.size(), kLogLength));
    return {};
}

Value WheelArea::logPage(Player& player, const Value& params) {
    const std::vector<Win>& log = player.state<WheelState>().log;
    // A missing or negative page counts as the first, so the index cannot start below 0.
    const std::int64_t page = std::max(1, params["page"].asInt());
    const Value rows = Value::array();
    for (auto i = (page - 1) * kLogPageSize; i < std::min(page * kLogPageSize, std::ssize(log)); ++i) {
        const Value row = slotValue(log[i].slot);
        // Written in the time zone of the machine this runs on.
        row.set("useTime", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(log[i].time)));
        rows.push(row);
    }
    // Rounds up: 13 wins make (13 + 5) / 6 = 3 pages, and an empty log makes 0.
    return {{"log", rows}, {"pageSum", (std::ssize(log) + kLogPageSize - 1) / kLogPageSize}};
}

}  // namespace kingdoms::standin
