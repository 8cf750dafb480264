/*
 * Runs the single-player campaign: it shows the campaigns and their armies, and fights a battle
 * when the player attacks. An attack passes the obstacles, then the limit on elite victories or
 * its price in gold, and only then reaches fight(), which rolls the reward, settles a victory and
 * moves the map. The tally of elite victories belongs to the player, while the list of recent
 * victories over each army is shared by the whole world. When that list runs short, simulated
 * players fight real battles to fill it.
 */
#include "standin/areas/battle/CampaignArea.h"

#include "standin/areas/battle/campaignRules.h"
#include "standin/areas/battle/teams.h"
#include "standin/battle/battle.h"

namespace kingdoms::standin {
namespace {

// Also the answer for a campaign that is not open yet and for armies that only teams may fight.
constexpr int kUnknown = 1;

constexpr int kNeighboursShown = 2;
constexpr Seconds kRefreshPeriod = 30 * kMinute;
// Differs from 0, so the test for used-up attacks in attack() lets it pass.
constexpr int kUnlimited = -1;
constexpr int kEliteVictories = 3;
constexpr int kExtraAttackGold = 5;
// For repeat victories only; before the first one the token is certain to be in the reward.
constexpr double kTokenChance = 0.6;
/// In percent. The tutorial's next step counts on a victory.
constexpr int kBeginnersLuck = 100;
constexpr std::size_t kVictoriesKept = 7;
// Below this many the list is topped up, though it can hold up to kVictoriesKept.
constexpr std::size_t kVictoriesStaged = 4;

/// A player's victories over elite armies since they were last refreshed.
struct EliteTally {
    static constexpr const char* kName = "eliteTally";

    // The end of the period that the counts belong to; any other end makes them out of date.
    Seconds until = 0;
    std::map<int, int> byArmy;

    void fields(Archive& field) {
        field("until", until);
        field("byArmy", byArmy);
    }
};

struct Victory {
    std::string userName;
    int userLevel = 0;
    std::string reportId;

    void fields(Archive& field) {
        field("userName", userName);
        field("userLevel", userLevel);
        field("reportId", reportId);
    }
};

struct Victories {
    static constexpr const char* kName = "victories";

    std::map<int, std::vector<Victory>> byArmy;  ///< newest first, one for each player

    // An earlier victory of the same name is dropped first, so one player cannot fill the list.
    // Only one entry is added at a time, so removing a single one restores the limit.
    void add(const data::Army& army, const Player& winner, std::string reportId) {
        std::vector<Victory>& list = byArmy[army.army_id];
        std::erase_if(list, [&](const Victory& earlier) { return earlier.userName == winner.user.name; });
        list.insert(list.begin(), {winner.user.name, winner.level(), std::move(reportId)});
        if (list.size() > kVictoriesKept) list.pop_back();
    }
    void fields(Archive& field) { field("byArmy", byArmy); }
};

// Periods are the same for all players and start at multiples of 30 minutes: at minute 70, 70 / 30
// + 1 = 3 gives minute 90. At exactly minute 60 the answer is already 90.
Seconds nextRefresh(const World& world) {
    return (world.now() / kRefreshPeriod + 1) * kRefreshPeriod;
}

int& eliteVictories(const World& world, Player& player, const data::Army& army) {
    EliteTally& tally = player.state<EliteTally>();
    // The tally is cleared on first use in a new period, so no timer or hook is needed. Every read
    // has to come through here, or it may see old counts.
    if (tally.until != nextRefresh(world)) tally = {.until = nextRefresh(world), .byArmy = {}};
    return tally.byArmy[army.army_id];
}

int attacksLeft(const World& world, Player& player, const data::Army& army) {
    if (army.quality == 0 || army.isTeam()) return kUnlimited;
    // Bought victories push the count past the free ones, hence the floor of 0.
    return std::max(0, kEliteVictories - eliteVictories(world, player, army));
}

/// It rises with every victory beyond the free ones.
int extraAttackGold(const World& world, Player& player, const data::Army& army) {
    // After 3 victories the price is 5 gold, after 4 it is 10. The lower bound of 1 covers a
    // player who asks before the free ones are used up. Defeats do not raise it.
    return kExtraAttackGold * std::max(1, eliteVictories(world, player, army) - kEliteVictories + 1);
}

int countBeaten(const Player& player, const std::vector<const data::Army*>& armies) {
    return static_cast<int>(std::ranges::count_if(
        armies, [&](const data::Army* army) { return player.beatenArmies.contains(army->army_id); }));
}

}  // namespace

CampaignArea::CampaignArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_CAMPAIPN, &CampaignArea::campaign);
    on(C_CAMPAIPN_INDEX, &CampaignArea::index);
    on(C_CAMPAIPN_ARMY_INFO, &CampaignArea::armyInfo);
    on(C_CAMPAIPN_TACTIC, &CampaignArea::recentVictories);
    on(C_CAMPAIPN_ATTACK_ANYWAY, &CampaignArea::extraAttackPrice);
    on(C_CAMPAIPN_ATTACK, &CampaignArea::attack);
}

Value CampaignArea::campaign(Player& player, const Value& params) {
    const data::Campaign* shown = tables.campaignIndexTable.find(params["campaignId"]);
    if (!shown || !isOpen(tables, player, *shown)) return refuse(kUnknown);

    const std::vector<const data::Army*> armies = armiesOf(tables, shown->campaignId);
    // A campaign without armies would divide by zero, hence the divisor of at least 1. Two beaten
    // out of 8 gives 25 percent.
    Value reply{{"campaignId", shown->campaignId},
                {"armys", Value::array()},
                {"previous", Value::array()},
                {"next", Value::array()},
                {"nextRefresh", nextRefresh(world)},
                {"percent", 100 * countBeaten(player, armies) / std::max<int>(1, std::ssize(armies))}};
    for (const data::Army* army : armies)
        reply["armys"].push(
            {{"armyId", army->army_id}, {"status", toValue(statusOf(tables, player, *army))}});
    for (int step = 1; step <= kNeighboursShown; ++step) {
        // Nearest first, and never below id 1: campaign 2 lists only campaign 1. Later ones are
        // looked up in the table, as the last campaign has none after it.
        if (shown->campaignId > step) reply["previous"].push(shown->campaignId - step);
        if (const data::Campaign* later = tables.campaignIndexTable.find(shown->campaignId + step))
            reply["next"].push(
                {{"campaignId", later->campaignId}, {"status", isOpen(tables, player, *later)}});
    }
    return reply;
}

Value CampaignArea::index(Player& player) {
    Value reply = Value::object();
    for (const data::Campaign& each : tables.campaignIndexTable) {
        const std::vector<const data::Army*> armies = armiesOf(tables, each.campaignId);
        // Keys start at 0 while ids start at 1, so campaign 1 is found under "0".
        reply.set(std::to_string(each.campaignId - 1), {{"enable", isOpen(tables, player, each)},
                                                        {"armyNum", armies.size()},
                                                        {"finishNum", countBeaten(player, armies)}});
    }
    return reply;
}

Value CampaignArea::armyInfo(Player& player, const Value& params) {
    const data::Army* army = tables.battleArmyTable.find(params["armyId"]);
    if (!army) return refuse(kUnknown);
    return {{"number", attacksLeft(world, player, *army)},
            {"exploit", army->exploit},
            {"hasToken", tokenOnOffer(player, *army) ? 1 : 0}};
}

Value CampaignArea::recentVictories(Player& /*player*/, const Value& params) {
    const data::Army* army = tables.battleArmyTable.find(params["armyId"]);
    if (!army || army->isTeam()) return refuse(kUnknown);
    std::vector<Victory>& list = world.state<Victories>().byArmy[army->army_id];
    // Victories whose report can no longer be found are dropped before counting, so that each
    // entry listed can be opened.
    std::erase_if(list, [this](const Victory& each) { return world.findReport(each.reportId).isAbsent(); });
    // `list` stays valid through this call, which adds to the same entry of the map, so the reply
    // includes the staged victories.
    if (list.size() < kVictoriesStaged) stageVictories(*army);
    return {{"lastReports", toValue(list)}};
}

/// The weakest simulated players who have beaten the army do so again, for others to learn from.
void CampaignArea::stageVictories(const data::Army& army) {
    std::vector<Player*> veterans = world.simulatedPlayers();
    std::erase_if(veterans, [&](const Player* each) { return !each->beatenArmies.contains(army.army_id); });
    std::ranges::stable_sort(veterans, {}, &Player::level);
    // Only ever shortens: growing the list would add null players.
    veterans.resize(std::min(veterans.size(), kVictoriesStaged));
    for (const Player* veteran : veterans) {
        // A real battle, so that there is a report to show. The veteran claims nothing for it, and
        // a defeat is left out, so the list may still end up short.
        const Outcome outcome =
            fightSingle(world, sideOf(tables, *veteran), sideOf(tables, army), {.exploit = army.exploit});
        if (outcome.won) world.state<Victories>().add(army, *veteran, outcome.reportId);
    }
}

Value CampaignArea::extraAttackPrice(Player& player, const Value& params) {
    const data::Army* army = tables.battleArmyTable.find(params["armyId"]);
    if (!army) return refuse(kUnknown);
    // attack() charges by the same function, so the price shown is the price paid unless a victory
    // or a refresh comes between.
    return {{"needCoin", extraAttackGold(world, player, *army)}};
}

// Gives the refusal for the first obstacle that applies, or 0 if there is none.
int CampaignArea::obstacleToAttacking(Player& player, const data::Army& army) {
    constexpr int kOutOfReach = 2;
    constexpr int kNoMobility = 3;
    constexpr int kCooling = 4;
    constexpr int kInTeam = 8;
    if (army.isTeam()) return kUnknown;
    if (statusOf(tables, player, army) == ArmyStatus::OutOfReach) return kOutOfReach;
    if (teamOf(world, player)) return kInTeam;
    if (player.user.currMobility < 1) return kNoMobility;
    return player.cooldown(data::COOLDOWN_ORDER).isRunning() ? kCooling : 0;
}

Value CampaignArea::attack(Player& player, const Value& params) {
    constexpr int kNoAttacksLeft = 5;
    constexpr int kLackingGold = 6;
    const data::Army* army = tables.battleArmyTable.find(params["armyId"]);
    if (!army) return refuse(kUnknown);
    if (const int obstacle = obstacleToAttacking(player, *army)) return refuse(obstacle);
    if (attacksLeft(world, player, *army) == 0) {
        // `useGold` is only the player's consent: the price is not the client's to name.
        if (!params.has("useGold")) return refuse(kNoAttacksLeft);
        if (!player.payGold(extraAttackGold(world, player, *army))) return refuse(kLackingGold);
    }
    // Comes after the last possible refusal, so a refused attack does not tire the army.
    tireArmy(world, player);
    return {{"report", fight(player, *army)}};
}

std::string CampaignArea::fight(Player& player, const data::Army& army) {
    Side side = sideOf(tables, player);
    if (player.extend.isNewGuide == 0) side.boost(kBeginnersLuck, kBeginnersLuck);
    // Rolled before the outcome is known because the battle takes it along; it is claimed only
    // after a victory.
    const Reward reward = rollReward(player, army);
    const Outcome outcome = fightSingle(world, std::move(side), sideOf(tables, army), reward);
    // Has to be read before the victory is claimed, as it asks what was beaten before this battle.
    const bool isFirstVictory = outcome.won && !player.beatenArmies.contains(army.army_id);
    if (outcome.won) {
        claimVictory(world, player, army, reward);
        if (army.quality > 0) ++eliteVictories(world, player, army);
        world.state<Victories>().add(army, player, outcome.reportId);
        world.record(player, Deed::WinCampaignBattle);
    }
    // Also called after a defeat, so the map returns to the campaign just fought in. It follows
    // the claim because it asks which campaigns are open now.
    followTheFront(player, army, isFirstVictory);
    return outcome.reportId;
}

// Null if the army has no leader to win over or the player already holds enough tokens. With 10
// needed, a player holding 9 is still offered one, and a player holding 10 is not.
const data::HeroType* CampaignArea::tokenOnOffer(const Player& player, const data::Army& army) const {
    const data::HeroType* leader = army.leaderVator() ? leaderOf(tables, army) : nullptr;
    if (!leader) return nullptr;
    const auto held = player.heroTokens.find(leader->id);
    return (held == player.heroTokens.end() ? 0 : held->second) < leader->needToken ? leader : nullptr;
}

Reward CampaignArea::rollReward(Player& player, const data::Army& army) {
    Reward reward = rollSpoils(world, army, isBlessed(player));
    // A reward holds a piece or a token, not both.
    const data::HeroType* leader = reward.pieceId == 0 ? tokenOnOffer(player, army) : nullptr;
    if (leader && (!player.beatenArmies.contains(army.army_id) || world.random().chance(kTokenChance))) {
        reward.tokenHero = leader->id;
        // The new total, not the gain: a player with 3 tokens gets 4 here.
        reward.tokens = player.heroTokens[leader->id] + 1;
    }
    return reward;
}

/// The map opens where the player last fought, or on the main-line campaign that this victory has opened.
void CampaignArea::followTheFront(Player& player, const data::Army& army, bool isFirstVictory) const {
    player.extend.lastCampaign = army.campaignId;
    // The army's campaign must be in the table, as the lookup is used unchecked.
    if (!isFirstVictory || !tables.campaignIndexTable.find(army.campaignId)->isMainLine) return;
    // Side campaigns are skipped and the search stops at the next main-line one, open or not.
    // After campaign 4, with 5 a side campaign and 6 on the main line, the map moves to 6 if it is
    // open and otherwise stays at 4. A gap in the ids ends the search.
    for (int id = army.campaignId + 1; const auto* later = tables.campaignIndexTable.find(id); ++id) {
        if (!later->isMainLine) continue;
        if (isOpen(tables, player, *later)) player.extend.lastCampaign = id;
        return;
    }
}

}  // namespace kingdoms::standin
