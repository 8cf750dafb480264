/*
 * Carries out what players ask for in the mine war on one board shared by the whole world.
 * Requests that name a cell pass through onCell, which finds the player's Miner and the cell
 * before the command proper runs. A command then checks reach, rest and orders, and hands the
 * outcome to place, fightFor or disturb. Rests are end times compared with the world's clock, and
 * most orders are used up by the command that needs them.
 */
#include "standin/areas/MineWarArea.h"

#include "standin/rules.h"
#include "standin/wars.h"

namespace kingdoms::standin {
namespace {

constexpr int kEntryLevel = 21;
constexpr Seconds kDigRest = 30;
constexpr Seconds kMarchRest = 3;
constexpr Seconds kCheerRest = 20;
constexpr int kCheerStep = 5;
// A multiple of the step, so a bonus lands on it exactly, ten successful cheers up from 0.
constexpr int kHighestBonus = 50;
constexpr int kBuffKinds = 8;

// These numbers are what a miner's orders hold; the same one may be held more than once.
constexpr int kRecruitOrder = 1;
constexpr int kAmbushOrder = 2;
constexpr int kDisturbOrder = 3;
constexpr int kMarchOrder = 4;

// Refusals that the commands share.
constexpr int kNotInTheWar = 1;
// Codes below this one that are not shared, such as 2, mean something different in each command.
// cheer and enter give 3 a meaning of their own as well.
constexpr int kOutOfReach = 3;
constexpr int kResting = 4;
constexpr int kLacksTheOrder = 5;

int cheerGold(const data::Tables& tables) {
    // Without a price in the tables, cheering for gold is free.
    return goldPrice(tables, data::staticInfo::ID_SILVERWAR_INSPIRE).value_or(0);
}

// Uses up a single order of the kind. Callers test it last, so that a refusal for another reason
// does not cost the order.
bool takeOrder(Miner& miner, int order) {
    const auto held = std::ranges::find(miner.orders, order);
    if (held == miner.orders.end()) return false;
    miner.orders.erase(held);
    return true;
}

}  // namespace

// The command is a template argument, so each instance has the plain signature that on() takes. A
// player outside the war and an unknown cell get the same refusal.
template <MineWarArea::Command command>
Value MineWarArea::onCell(Player& player, const Value& params) {
    Miner* miner = minerOf(player);
    const data::MineCell* cell = tables.mineMap.find(params["coordId"]);
    return miner && cell ? (this->*command)(player, *miner, *cell) : refuse(kNotInTheWar);
}

MineWarArea::MineWarArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_MWARS_START, &MineWarArea::isStarted);
    on(C_MWARS_GET_INFO, &MineWarArea::enter);
    on(C_MWARS_OUT, &MineWarArea::leave);
    on(C_MWARS_INSPIRE, &MineWarArea::cheer);
    on(C_MWARS_RECRUIT, &MineWarArea::recruit);
    on(C_MWARS_MOVE, &MineWarArea::onCell<&MineWarArea::move>);
    on(C_MWARS_DIG, &MineWarArea::onCell<&MineWarArea::dig>);
    on(C_MWARS_ATTACK, &MineWarArea::onCell<&MineWarArea::attack>);
    on(C_MWARS_INROAD, &MineWarArea::onCell<&MineWarArea::ambush>);
    on(C_MWARS_HARRY, &MineWarArea::onCell<&MineWarArea::harry>);
    on(C_MWARS_GALLOP, &MineWarArea::onCell<&MineWarArea::march>);
    on(C_MWARS_VIEW, &MineWarArea::onCell<&MineWarArea::lookAround>);
}

void MineWarArea::onLogout(Player& player) {
    // Only marks the miner as absent; orders, bonuses and rests stay on the board.
    leave(player);
}

Value MineWarArea::isStarted(Player& /*player*/) {
    // Goes by the timetable, whereas enter goes by the start noted on the board.
    return {{"isStart", mineWarTimes(world).isRunning ? 1 : 0}};
}

Value MineWarArea::enter(Player& player) {
    constexpr int kNotRunning = 1;
    constexpr int kLevelTooLow = 2;
    constexpr int kNoCountry = 3;
    onTick();  // the timetable may have been shifted within this second
    if (board().start == 0) return refuse(kNotRunning);
    if (player.level() < kEntryLevel) return refuse(kLevelTooLow);
    if (player.user.countryId == 0) return refuse(kNoCountry);

    Miner& miner = board().miners[player.id()];
    miner.isPresent = true;
    // Entering puts the player back home but hands on what is left of the walking rest, 4 seconds
    // if walkEnd is 105 and it is now 101, so that leaving and returning does not cut it short.
    place(player, homeOf(player.user.countryId), miner.walkEnd - world.now());
    const Value orders = Value::array();
    for (const int order : miner.orders) orders.push(std::to_string(order));
    return {{"mapCountry", toValue(board().owners)},
            {"moveCoolTime", miner.walkEnd},
            {"digCoolTime", miner.digEnd},
            {"silverFullNum", capacities()},
            {"strongCountry", board().strongCountry},
            {"curDouble", toValue(board().doubleCell).asText()},
            {"inspireExploit", cheerExploit(player)},
            {"inspireGold", cheerGold(tables)},
            {"attackPlus", miner.attackPlus},
            {"defendPlus", miner.defendPlus},
            {"curBuff", toValue(miner.buffs)},
            {"curOrder", orders}};
}

Value MineWarArea::leave(Player& player) {
    if (Miner* miner = minerOf(player)) miner->isPresent = false;
    return {};
}

Value MineWarArea::cheer(Player& player, const Value& params) {
    constexpr int kLackingExploit = 2;
    constexpr int kLackingGold = 3;
    constexpr int kAtTheTop = 5;
    constexpr double kPlainChance = 0.7;
    constexpr double kBuffChance = 0.4;
    const bool useGold = params["useGold"].isTruthy();
    Miner* miner = minerOf(player);
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_SILVER_INSPIRE);
    if (!miner) return refuse(kNotInTheWar);
    if (cooldown.isRunning()) return refuse(kResting);
    // A reference, so the step below goes straight into the miner. The lower bonus is raised,
    // attack on a tie: 10 and 10 become 15 and 10, then 15 and 15. If the lower one is at the top,
    // both are.
    int& weaker = miner->attackPlus <= miner->defendPlus ? miner->attackPlus : miner->defendPlus;
    if (weaker >= kHighestBonus) return refuse(kAtTheTop);
    if (useGold && !player.payGold(cheerGold(tables))) return refuse(kLackingGold);
    if (!useGold && !player.payExploit(cheerExploit(player))) return refuse(kLackingExploit);

    // Gold makes sure of success; exploit buys a chance of 70 percent and is spent either way.
    const bool success = useGold || world.random().chance(kPlainChance);
    if (success) weaker += kCheerStep;
    // Only a successful cheer can bring a buff, and only while fewer than two are held. Drawing
    // one already held adds nothing.
    if (success && miner->buffs.size() < 2 && world.random().chance(kBuffChance))
        miner->buffs.insert(world.random().between(1, kBuffKinds));
    world.startCooldown(cooldown, kCheerRest);
    return {{"success", success},
            {"useGold", useGold ? 1 : 0},
            {"coolTime", kCheerRest},
            {"attackPlus", miner->attackPlus},
            {"defendPlus", miner->defendPlus},
            {"curBuff", toValue(miner->buffs)}};
}

Value MineWarArea::recruit(Player& player) {
    constexpr int kNoRecruitOrder = 2;
    Miner* miner = minerOf(player);
    if (!miner) return refuse(kNotInTheWar);
    // The order is only looked for, not taken, unlike in ambush, harry and march.
    if (std::ranges::count(miner->orders, kRecruitOrder) == 0) return refuse(kNoRecruitOrder);
    miner->wounds = 0;
    return {};
}

Value MineWarArea::move(Player& player, Miner& miner, const data::MineCell& cell) {
    constexpr int kHeldByTheEnemy = 2;
    if (isHostile(player, cell)) return refuse(kHeldByTheEnemy);
    if (!isNextTo(miner, cell)) return refuse(kOutOfReach);
    if (miner.walkEnd > world.now()) return refuse(kResting);
    // One second shorter than the rest announced in the reply, so a client that counts down to the
    // end is not refused for being slightly early.
    place(player, cell, kWalkRest - 1);
    return {{"coordId", cell.id}, {"moveCoolTime", kWalkRest}};
}

Value MineWarArea::dig(Player& player, Miner& miner, const data::MineCell& cell) {
    constexpr int kCrowdedShare = 60;
    // Digging works only where the miner stands, and never on a home cell.
    if (cell.id != miner.cell || cell.isHome != 0) return refuse(kOutOfReach);
    if (miner.digEnd > world.now()) return refuse(kResting);

    // The nearer the middle, the lower a mine's level and the richer it is.
    const int share = data::mineOutput(static_cast<int>(playersOn(cell).size()), capacityOf(cell.level));
    // On a level 3 mine a player of level 40 gets 4 * 10 * 40 = 1600, or 3200 if it is the double
    // cell.
    const int fullYield = (7 - cell.level) * 10 * player.level() * (board().doubleCell == cell.id ? 2 : 1);
    // The share is a percentage: 80 turns 1600 into 1280. A share of zero still pays 60 percent,
    // so digging is never in vain there.
    const int income = fullYield * (share > 0 ? share : kCrowdedShare) / 100;
    player.addSilver(income);
    // Dug at 100, the mine opens again at 129, though the reply speaks of 30 seconds.
    miner.digEnd = world.now() + kDigRest - 1;
    world.record(player, Deed::DigMine);
    return {{"income", income}, {"digCoolTime", kDigRest}};
}

Value MineWarArea::attack(Player& player, Miner& miner, const data::MineCell& cell) {
    constexpr int kHomeIsSafe = 2;
    if (cell.isHome != 0) return refuse(kHomeIsSafe);
    if (!isNextTo(miner, cell) || !isHostile(player, cell)) return refuse(kOutOfReach);
    if (miner.walkEnd > world.now()) return refuse(kResting);
    return fightFor(player, cell, /*advances=*/true);
}

Value MineWarArea::ambush(Player& player, Miner& miner, const data::MineCell& cell) {
    // No neighbouring cell is asked for: the order lets a player strike at any hostile cell but a
    // home.
    if (cell.isHome != 0 || !isHostile(player, cell)) return refuse(kOutOfReach);
    if (miner.walkEnd > world.now()) return refuse(kResting);
    if (!takeOrder(miner, kAmbushOrder)) return refuse(kLacksTheOrder);
    return fightFor(player, cell, /*advances=*/false);
}

Value MineWarArea::harry(Player& player, Miner& miner, const data::MineCell& cell) {
    // Needs a neighbouring cell but, unlike attack and ambush, does not wait for the walking rest
    // to end.
    if (!isNextTo(miner, cell) || !isHostile(player, cell)) return refuse(kOutOfReach);
    if (!takeOrder(miner, kDisturbOrder)) return refuse(kLacksTheOrder);
    disturb(player, cell);
    return {};
}

Value MineWarArea::march(Player& player, Miner& miner, const data::MineCell& cell) {
    // Any cell of the player's own country will do, however far off, and the rest is 3 seconds
    // instead of the 6 of a normal move.
    if (board().owners[cell.id] != player.user.countryId) return refuse(kOutOfReach);
    if (miner.walkEnd > world.now()) return refuse(kResting);
    if (!takeOrder(miner, kMarchOrder)) return refuse(kLacksTheOrder);
    place(player, cell, kMarchRest - 1);
    return {{"coordId", cell.id}, {"moveCoolTime", kMarchRest}};
}

Value MineWarArea::lookAround(Player& player, Miner& /*miner*/, const data::MineCell& cell) {
    if (!player.payGold(goldPrice(tables, data::staticInfo::ID_VIEW_AROUND).value_or(0)))
        return refuse(kNotInTheWar);
    const Value counts = Value::object();
    for (const data::MineCell& other : tables.mineMap) {
        // Looks around the cell named in the request, which need not be the miner's own. Empty
        // neighbours are listed too, with 0.
        if (cell.touches(other)) counts.set(std::to_string(other.id), playersOn(other).size());
    }
    return {{"res", counts}};
}

}  // namespace kingdoms::standin
