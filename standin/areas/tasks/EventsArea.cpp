/*
 * Runs a daily event with points and a fixed list of hot tasks that each pay once per player. The
 * day number selects the event and thereby the rule that turns deeds into points; a new day resets
 * the points and the collected flag but leaves the claimed hot tasks alone. Points of simulated
 * players are computed rather than stored, and the ranking mixes them with the stored points of
 * real ones.
 */
#include "standin/areas/tasks/EventsArea.h"

#include <fmt/core.h>

#include "standin/areas/tasks/prizes.h"

namespace kingdoms::standin {
namespace {

using Kind = Prize::Kind;

constexpr std::size_t kRankedPlayers = 10;
// The world's days begin at midnight in Bangkok, seven hours ahead of UTC.
constexpr Seconds kBangkokOffset = 7 * kHour;

struct EventState {
    static constexpr const char* kName = "events";

    int points = 0;
    bool collected = false;
    // Ids from allHotTasks. Nothing here removes one, so changing a task's id would let players
    // claim it again.
    std::set<int> claimedHotTasks;

    void fields(Archive& field) {
        field("points", points);
        field("collected", collected);
        field("claimedHotTasks", claimedHotTasks);
    }
};

struct HotTask {
    int id = 0;
    std::string_view title;
    std::string_view directions;
    Goal goal;
    std::vector<Prize> prizes;
};

constexpr Goal hallLevel(int level) {
    return {.kind = Goal::Kind::BuildingLevel, .subject = data::BUILDING_CITYHALL, .count = level};
}

// Builds a new list on each call, so a caller must hold on to the vector for as long as it uses a
// task from it.
std::vector<HotTask> allHotTasks() {
    return {
        {1,
         "ของขวัญต้อนรับเจ้าเมืองใหม่",
         "อัปเกรดศาลาว่าการให้ถึงระดับ 3 แล้วรับเงิน ทอง และอาวุธไว้ตั้งตัว",
         hallLevel(3),
         {{Kind::Silver, 3000}, {Kind::Gold, 50}, {Kind::Gear, 1, 1003}}},
        {2,
         "ขุนศึกไร้พ่าย",
         "ชนะศึกในสมรภูมิให้ครบ 10 ครั้ง แสดงให้ทั้งแผ่นดินเห็นฝีมือของท่าน",
         {.deed = Deed::WinCampaignBattle, .count = 10},
         {{Kind::Exploit, 500}, {Kind::Repute, 100}, {Kind::Mobility, 10}}},
        {3,
         "ท้องพระคลังมั่งคั่ง",
         "เก็บภาษีให้ครบ 5 ครั้ง แล้วราษฎรจะยินดีจ่ายเพิ่มให้อีก",
         {.deed = Deed::Levy, .count = 5},
         {{Kind::Silver, 5000}, {Kind::Levies, 5}}},
        {4,
         "เมืองใหญ่ระดับ 10",
         "อัปเกรดศาลาว่าการให้ถึงระดับ 10 แล้วไปลองเสี่ยงโชคที่วงล้อ",
         hallLevel(10),
         {{Kind::Gold, 100}, {Kind::LegacyOrders, 3}, {Kind::Spins, 5}}},
        {5,
         "ตามหาง้าวในตำนาน",
         "อัปเกรดศาลาว่าการให้ถึงระดับ 30 เพื่อรับชิ้นส่วนแรกของอาวุธล้ำค่า",
         hallLevel(30),
         {{Kind::Gold, 200}, {Kind::GearPieces, 2, 1011}}},
    };
}

Value rewardValue(const std::vector<Prize>& prizes) {
    // The position, counted from 1, is the key that the client gets, so a new kind belongs at the
    // end. A kind that is absent would come out as 11.
    constexpr std::array kByType{Kind::Exploit,      Kind::Silver, Kind::Repute, Kind::Mobility,
                                 Kind::LegacyOrders, Kind::Gold,   Kind::Gear,   Kind::GearPieces,
                                 Kind::Spins,        Kind::Levies};
    Value reward = Value::object();
    for (const Prize& prize : prizes) {
        const auto type = std::ranges::find(kByType, prize.kind) - kByType.begin() + 1;
        // Gear is written as id and amount: one piece of gear 1003 becomes key 7 with "1003-1",
        // while 3000 silver becomes key 2 with the number 3000.
        reward.set(std::to_string(type), prize.gearId != 0
                                             ? Value(fmt::format("{}-{}", prize.gearId, prize.amount))
                                             : Value(prize.amount));
    }
    return reward;
}

// Shared by event, which shows the award, and collect, which pays it, so the two agree as long as
// the level stays the same. Level 10 gives 4000 silver.
int awardFor(const Player& player) {
    return 2000 + 200 * player.level();
}

}  // namespace

EventsArea::EventsArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_TASK_ACTIVITY, &EventsArea::event);
    on(C_TASK_ACTIVITYCOLLECT, &EventsArea::collect);
    on(C_TASK_HOTTASKLIST, &EventsArea::hotTasks);
    on(C_TASK_HOTCOMPLETE, &EventsArea::claim);
}

const data::Event& EventsArea::currentEvent() const {
    // Goes through the events in turn, one a day. The result is used unchecked, so the table's ids
    // must run from 1 without a gap: with 5 events, day 13 gives 13 % 5 + 1 = 4.
    return *tables.eventTable.find(world.day() % std::ssize(tables.eventTable) + 1);
}

void EventsArea::onNewDay(Player& player) {
    player.state<EventState>().points = 0;
    player.state<EventState>().collected = false;
}

const EventRule& EventsArea::currentRule() const {
    // Also unchecked, so each event in the table needs a rule under the same id.
    return *world.taskRules().events.find(currentEvent().id);
}

void EventsArea::onDeed(Player& player, Deed deed, int count) {
    const EventRule& rule = currentRule();
    if (deed == rule.deed) player.state<EventState>().points += count * rule.pointsPerDeed;
}

int EventsArea::pointsOf(Player& player) const {
    constexpr int kMostSimulatedDeeds = 40;
    if (!player.isSimulated) return player.state<EventState>().points;
    // The seed depends only on the player and the day, so repeated calls on one day agree. The
    // sort and the rows in event call this several times for one player and rely on that. Player 7
    // on day 20000 has the seed 27000.
    return Random(player.id() * 1000 + world.day()).between(0, kMostSimulatedDeeds) *
           currentRule().pointsPerDeed;
}

Value EventsArea::event(Player& player) {
    std::vector<Player*> ranked = world.players();
    std::ranges::stable_sort(ranked, std::greater(), [this](Player* each) { return pointsOf(*each); });
    const Value rows = Value::array();
    // Fewer than ten players give a shorter list.
    for (std::size_t i = 0; i < std::min(kRankedPlayers, ranked.size()); ++i) {
        rows.push({{"order", i + 1}, {"userName", ranked[i]->user.name}, {"integle", pointsOf(*ranked[i])}});
    }

    Value reply{{"activityId", currentEvent().id},
                {"endTime", (world.day() + 1) * kDay - kBangkokOffset},
                {"award", awardFor(player)},
                {"isGet", player.state<EventState>().collected ? 1 : 0},
                {"orderList", rows}};
    // A player without points gets neither a rank nor a total. The rank is taken from the whole
    // ranking, so it can lie beyond the ten rows listed.
    if (pointsOf(player) > 0) {
        reply.set("order", std::ranges::find(ranked, &player) - ranked.begin() + 1);
        reply.set("integral", pointsOf(player));
    }
    return reply;
}

Value EventsArea::collect(Player& player) {
    constexpr int kTooFewPoints = 1;
    constexpr int kAlreadyCollected = 2;
    // Must come before the flag is set, or an early attempt would use up the day's award.
    if (pointsOf(player) < currentEvent().pointsLimit) return refuse(kTooFewPoints);
    // Sets the flag and tests its old value in one step, so a second request is refused before any
    // silver is paid.
    if (std::exchange(player.state<EventState>().collected, true)) return refuse(kAlreadyCollected);
    player.addSilver(awardFor(player));
    return {};
}

Value EventsArea::hotTasks(Player& player) {
    const Value rows = Value::array();
    for (const HotTask& task : allHotTasks()) {
        if (player.state<EventState>().claimedHotTasks.contains(task.id)) continue;
        rows.push({{"id", task.id},
                   {"title", task.title},
                   {"directions", task.directions},
                   {"reward", rewardValue(task.prizes)},
                   {"isfinish", hasReached(player, task.goal)}});
    }
    return {{"eventInfos", rows}};
}

Value EventsArea::claim(Player& player, const Value& params) {
    constexpr int kUnknownTask = 1;
    constexpr int kNotFinished = 2;
    constexpr int kAlreadyClaimed = 3;
    // Kept in a local variable because the iterator below points into it.
    const std::vector<HotTask> tasks = allHotTasks();
    const auto task = std::ranges::find(tasks, params["eventId"].asInt(), &HotTask::id);
    if (task == tasks.end()) return refuse(kUnknownTask);
    if (!hasReached(player, task->goal)) return refuse(kNotFinished);
    // The insertion doubles as the test for an earlier claim. It follows the goal check, so a
    // premature claim leaves no trace, and precedes the prizes, so they are paid once.
    if (!player.state<EventState>().claimedHotTasks.insert(task->id).second) return refuse(kAlreadyClaimed);
    for (const Prize& prize : task->prizes) award(world, player, prize);
    return {};
}

}  // namespace kingdoms::standin
