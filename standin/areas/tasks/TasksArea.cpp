/*
 * Keeps a player's main tasks and daily offers, and counts the deeds that advance them. Main tasks
 * open in table order and are checked against their goals when listed or completed. Daily offers
 * are drawn when the list is requested, then one is accepted, gains progress through deeds and is
 * removed when paid; refresh and a new day only delete offers, and the next listing fills the
 * gaps. Requests name a daily offer by its own id, although the parameter is called taskId.
 */
#include "standin/areas/tasks/TasksArea.h"

#include "standin/areas/tasks/prizes.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr std::size_t kOpenMainTasks = 4;
constexpr std::size_t kOffers = 4;
constexpr int kDailyLimit = 6;
constexpr int kDefaultPrice = 10;
constexpr int kDaysPerWeek = 7;
/// Day 0 of the calendar was a Thursday.
constexpr int kMonday = 4;

// Refusal codes have a meaning only within their request; this one and kNotFinished are shared by
// several, while accept uses 2 for another reason.
constexpr int kUnknownTask = 1;
/// A main task's record is numbered apart from its table row, as a player's records are.
constexpr int kMainRecordOffset = 400000;
constexpr int kNotFinished = 2;

/// An offer's own grade, drawn as its stars. It differs from its row's count, so that a screen that draws
/// the one for the other shows it.
int gradeOf(int star) {
    return star % data::kDailyGrades + 1;
}

// The first two fields must stay in front, since fillOffer and cancel set just these and leave the
// rest at their defaults.
struct Offer {
    int id = 0;
    int taskId = 0;
    bool accepted = false;
    // Deeds counted since acceptance, at most the star count of the task's row.
    int value = 0;

    void fields(Archive& field) {
        field("id", id);
        field("taskId", taskId);
        field("accepted", accepted);
        field("value", value);
    }
};

struct TaskState {
    static constexpr const char* kName = "tasks";

    // Ids of table rows, not of the offset records.
    std::set<int> completed;
    std::vector<Offer> offers;

    void fields(Archive& field) {
        field("completed", completed);
        field("offers", offers);
    }
};

// Asks for the accepted state as well, so accept cannot take an offer twice and the later steps
// cannot touch one that was not accepted. The pointer leads into the vector and dies when an offer
// is added or removed.
Offer* findOffer(Player& player, const Value& id, bool accepted) {
    for (Offer& offer : player.state<TaskState>().offers) {
        if (offer.id == id.asInt() && offer.accepted == accepted) return &offer;
    }
    return nullptr;
}

}  // namespace

TasksArea::TasksArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_TASK_LIST, &TasksArea::mainTasks);
    on(C_TASK_COMPLETE, &TasksArea::completeMain);
    on(C_TASK_DAILYTASKLIST, &TasksArea::dailyTasks);
    on(C_TASK_DAILYACCEPT, &TasksArea::accept);
    on(C_TASK_DAILYCOMPLETE, &TasksArea::completeDaily);
    on(C_TASK_DAILYREFRESH, &TasksArea::refresh);
    on(C_TASK_DAILYFORCEFINISH, &TasksArea::forceFinish);
    on(C_TASK_DAILYCANCEL, &TasksArea::cancel);
}

void TasksArea::onNewDay(Player& player) {
    player.extend.taskDailyFinish = 0;
    // Day 4 was the first Monday, followed by 11 and 18, each leaving 4 when divided by 7.
    if (world.day() % kDaysPerWeek == kMonday) player.extend.taskDailyStar = 0;
    // An accepted offer goes too, along with its progress.
    player.state<TaskState>().offers.clear();
}

void TasksArea::onDeed(Player& player, Deed deed, int count) {
    // The tally covers each deed, whether or not a daily task asks for it.
    player.state<DeedTally>()[deed] += count;
    for (Offer& offer : player.state<TaskState>().offers) {
        const data::DailyTask& task = *tables.dailyTaskTable.find(offer.taskId);
        // Deeds done before acceptance do not count. The cap keeps the value at the target: at 4
        // of 5, a count of 3 gives 5.
        if (offer.accepted && ruleOf(task).deed == deed)
            offer.value = std::min(task.star, offer.value + count);
    }
}

const Goal& TasksArea::goalOf(const data::MainTask& task) const {
    // Used unchecked, as is the daily rule below, so each row of the two task tables needs its
    // entry in the rules.
    return *world.taskRules().mainGoals.find(task.id);
}

const DailyRule& TasksArea::ruleOf(const data::DailyTask& task) const {
    return *world.taskRules().daily.find(task.id);
}

int TasksArea::mainTaskRecord(int taskId) {
    return taskId + kMainRecordOffset;
}

// Returns the first four rows not yet completed, in table order, so completing one lets the next
// row in. Fewer remain near the end of the table, and none after it. The pointers lead into the
// table.
std::vector<const data::MainTask*> TasksArea::openMainTasks(Player& player) const {
    std::vector<const data::MainTask*> open;
    for (const data::MainTask& task : tables.mainTaskTable) {
        if (open.size() < kOpenMainTasks && !player.state<TaskState>().completed.contains(task.id))
            open.push_back(&task);
    }
    return open;
}

Value TasksArea::mainTasks(Player& player) {
    const Value rows = Value::array();
    for (const data::MainTask* task : openMainTasks(player)) {
        rows.push({{"id", mainTaskRecord(task->id)},
                   {"taskId", task->id},
                   {"isFinish", hasReached(player, goalOf(*task)) ? 1 : 0}});
    }
    return {{"userTasks", rows}};
}

Value TasksArea::completeMain(Player& player, const Value& params) {
    const data::MainTask* task = tables.mainTaskTable.find(idBelow(params["taskId"], kMainRecordOffset));
    // A task must be among the open ones, which refuses both tasks that are still to come and
    // those already completed. The latter keeps a reward from being paid twice.
    if (!task || std::ranges::count(openMainTasks(player), task) == 0) return refuse(kUnknownTask);
    if (!hasReached(player, goalOf(*task))) return refuse(kNotFinished);
    player.state<TaskState>().completed.insert(task->id);
    player.addSilver(task->reward);
    award(world, player, {Prize::Kind::Gear, 1, task->equipId});
    return {};
}

/// Tops the offer up with tasks that the player's level allows, no two for the same deed.
void TasksArea::fillOffer(Player& player) {
    // Offers already present are kept and only the free places are filled, so listing again does
    // not replace a full offer.
    std::vector<const data::DailyTask*> candidates;
    for (const data::DailyTask& task : tables.dailyTaskTable) {
        if (ruleOf(task).needLevel <= player.level()) candidates.push_back(&task);
    }
    // The loop below takes the first candidates that fit, so the shuffle is what makes the choice
    // random.
    world.random().shuffle(candidates);

    std::vector<Offer>& offers = player.state<TaskState>().offers;
    for (const data::DailyTask* task : candidates) {
        const Deed deed = ruleOf(*task).deed;
        const auto hasSameDeed = [&](const Offer& offer) {
            return ruleOf(*tables.dailyTaskTable.find(offer.taskId)).deed == deed;
        };
        // Compares with the kept offers and those just added. If the candidates cover fewer than
        // four deeds, the offer stays shorter.
        if (offers.size() < kOffers && std::ranges::none_of(offers, hasSameDeed))
            offers.push_back({world.newId(), task->id});
    }
}

Value TasksArea::dailyTasks(Player& player) {
    fillOffer(player);
    const Value rows = Value::array();
    for (const Offer& offer : player.state<TaskState>().offers) {
        const int star = tables.dailyTaskTable.find(offer.taskId)->star;
        // The row's star count is the target for the value, while the client's star field gets the
        // grade instead.
        rows.push({{"id", offer.id},
                   {"taskId", offer.taskId},
                   {"state", offer.accepted ? "1" : "0"},
                   {"value", offer.value},
                   {"star", gradeOf(star)},
                   {"isFinish", offer.value >= star ? 1 : 0}});
    }
    return {{"userTasks", rows},
            {"userExtend", toValue(player.extend)},
            {"taskDailySum", kDailyLimit},
            {"refreshDailyGold",
             goldPrice(tables, data::staticInfo::ID_REFRESH_DAILYTASK).value_or(kDefaultPrice)},
            {"quickFinishGold",
             goldPrice(tables, data::staticInfo::ID_FINISH_DAILYTASK).value_or(kDefaultPrice)}};
}

Value TasksArea::accept(Player& player, const Value& params) {
    constexpr int kOneAtATime = 2;
    constexpr int kLimitReached = 3;
    Offer* offer = findOffer(player, params["taskId"], /*accepted=*/false);
    if (!offer) return refuse(kUnknownTask);
    // With one accepted offer at most, a player has to complete, finish or cancel it before taking
    // another.
    if (std::ranges::any_of(player.state<TaskState>().offers, &Offer::accepted)) return refuse(kOneAtATime);
    // The number goes up on completion, not on acceptance, so a cancelled offer does not use up
    // one of the six.
    if (player.extend.taskDailyFinish >= kDailyLimit) return refuse(kLimitReached);
    offer->accepted = true;
    return {};
}

Value TasksArea::completeDaily(Player& player, const Value& params) {
    const Offer* offer = findOffer(player, params["taskId"], /*accepted=*/true);
    if (!offer) return refuse(kUnknownTask);
    if (offer->value < tables.dailyTaskTable.find(offer->taskId)->star) return refuse(kNotFinished);
    // Passes the id rather than the pointer, because payDaily removes the offer.
    payDaily(player, offer->id);
    return {};
}

Value TasksArea::forceFinish(Player& player, const Value& params) {
    constexpr int kLackingGold = 2;
    const Offer* offer = findOffer(player, params["taskId"], /*accepted=*/true);
    if (!offer) return refuse(kUnknownTask);
    // Charged only once the offer is found. Progress is not looked at, so an offer that has
    // already reached its target costs the same.
    if (!player.payGold(goldPrice(tables, data::staticInfo::ID_FINISH_DAILYTASK).value_or(kDefaultPrice)))
        return refuse(kLackingGold);
    payDaily(player, offer->id);
    return {};
}

// Expects the id of an existing offer and does not check it; both callers have just found theirs.
void TasksArea::payDaily(Player& player, int offerId) {
    std::vector<Offer>& offers = player.state<TaskState>().offers;
    const auto offer = std::ranges::find(offers, offerId, &Offer::id);
    // Fetched before the offer is erased, which ends the iterator; the table row itself stays
    // valid.
    const data::DailyTask& task = *tables.dailyTaskTable.find(offer->taskId);
    offers.erase(offer);
    player.user.exploit += task.rewardAt(player.level());
    player.extend.taskDailyStar += task.star;
    ++player.extend.taskDailyFinish;
}

Value TasksArea::refresh(Player& player) {
    constexpr int kLackingGold = 1;
    if (!player.payGold(goldPrice(tables, data::staticInfo::ID_REFRESH_DAILYTASK).value_or(kDefaultPrice)))
        return refuse(kLackingGold);
    // The accepted offer survives with its progress and keeps its deed out of the new draw.
    std::erase_if(player.state<TaskState>().offers, [](const Offer& offer) { return !offer.accepted; });
    return {};
}

// Puts the offer back on the list under the same id, with its progress at 0, so it can be accepted
// again from the start.
Value TasksArea::cancel(Player& player, const Value& params) {
    Offer* offer = findOffer(player, params["taskId"], /*accepted=*/true);
    if (!offer) return refuse(kUnknownTask);
    *offer = {offer->id, offer->taskId};
    return {};
}

}  // namespace kingdoms::standin
