/*
 * Runs the war for the mines on one shared board that records who stands on which cell, which
 * country owns it and which country is the strong one. onTick() opens and closes wars by comparing
 * the board's start with the schedule, and in between lets takeTurn() act at least five seconds
 * apart. Moves and fights end in place() for people and in setOwner() for cells; setOwner() also
 * weighs the countries again, so a running war should change owners through it. Simulated players
 * settle fights among themselves by chance, while a cell with a real defender is fought for in
 * fightFor().
 */
#include "standin/areas/MineWarArea.h"
#include "standin/battle/battle.h"
#include "standin/rules.h"
#include "standin/wars.h"

namespace kingdoms::standin {
namespace {

constexpr Seconds kTurnLength = 5;
/// So that nobody enters an empty board.
constexpr int kOpeningMoves = 260;
// In turns.
constexpr int kThreatPeriod = 9;
constexpr int kDoublePeriod = 18;
constexpr int kCapacityPeriod = 30;

constexpr Seconds kBattleRest = 10;
constexpr Seconds kDisturbance = 15;
constexpr std::size_t kTroopsPerSide = 3;
constexpr int kWoundsPerBattle = 5;
constexpr int kWorstWounds = 30;
constexpr std::size_t kMostOrders = 6;
/// A country that holds this many of the 34 mines is the strong one.
constexpr int kStrongShare = 17;

// {1, 2, 3} becomes "1|2|3"; an empty list gives an empty text.
std::string joined(const std::vector<int>& orders) {
    std::string text;
    for (const int order : orders) text += (text.empty() ? "" : "|") + std::to_string(order);
    return text;
}

/// Real players first, then those nearest in level.
void keepClosest(std::vector<Player*>& players, const Player& to, std::size_t count) {
    // false sorts before true, so being real outweighs level: for a level 20 player, a real one of
    // level 35 comes before a simulated one of level 21. Ties keep their incoming order.
    std::ranges::stable_sort(players, {}, [&](const Player* player) {
        return std::pair(player->isSimulated, std::abs(player->level() - to.level()));
    });
    players.resize(std::min(players.size(), count));
}

}  // namespace

// Null both for a player without an entry and for one whose entry is not present. find() keeps the
// question from adding a miner, as operator[] would.
Miner* MineWarArea::minerOf(const Player& player) {
    const auto found = board().miners.find(player.id());
    return found != board().miners.end() && found->second.isPresent ? &found->second : nullptr;
}

// The country must have a cell in the table, since the search result is dereferenced directly;
// beginWar() skips players of country 0 before it calls this.
const data::MineCell& MineWarArea::homeOf(int countryId) const {
    return *std::ranges::find(tables.mineMap, countryId, &data::MineCell::countryId);
}

bool MineWarArea::isHostile(const Player& player, const data::MineCell& cell) {
    return data::isHostile(player.user.countryId, board().owners[cell.id], board().strongCountry);
}

// Returns a separate list, so callers can move miners to other cells while they loop over it.
std::vector<Player*> MineWarArea::playersOn(const data::MineCell& cell) {
    std::vector<Player*> players;
    for (const auto& [userId, miner] : board().miners) {
        if (miner.isPresent && miner.cell == cell.id) players.push_back(world.findPlayer(userId));
    }
    return players;
}

Value MineWarArea::occupancy() {
    std::map<int, int> counts;
    // Cells start at 0 so that empty ones appear in the message too.
    for (const data::MineCell& cell : tables.mineMap) counts[cell.id] = 0;
    for (const auto& entry : board().miners) counts[entry.second.cell] += entry.second.isPresent ? 1 : 0;
    return toValue(counts);
}

Value MineWarArea::capacities() {
    constexpr int kHighestLevel = 5;
    Value list = Value::array();
    for (int level = 0; level <= kHighestLevel; ++level) list.push(capacityOf(level));
    return list;
}

void MineWarArea::tellMiners(int op, const Value& fields) {
    for (const Player* player : world.onlinePlayers()) {
        if (minerOf(*player)) world.push(*player, op, fields);
    }
}

void MineWarArea::place(const Player& player, const data::MineCell& cell, Seconds rest) {
    Miner& miner = board().miners[player.id()];
    miner.cell = cell.id;
    miner.walkEnd = world.now() + std::max<Seconds>(0, rest);
    // Only an unowned cell goes to the newcomer's country. A conqueror has to call setOwner() as
    // well, as fightFor() does.
    if (board().owners[cell.id] == 0) setOwner(cell, player.user.countryId);
    // Moves of simulated players wait for the occupancy message that takeTurn() sends after its
    // moves.
    if (!player.isSimulated) tellMiners(protocol::S_MWARS_CHANGE, {{"coord", occupancy()}});
}

void MineWarArea::setOwner(const data::MineCell& cell, int countryId) {
    board().owners[cell.id] = countryId;
    tellMiners(protocol::S_MWARS_COUNTRY_CHANGE, {{"coord", {{std::to_string(cell.id), countryId}}}});
    weighCountries();
}

void MineWarArea::weighCountries() {
    std::map<int, int> held;
    for (const auto& entry : board().owners) ++held[entry.second];
    int strongest = 0;
    for (int country = 1; country <= kCountries; ++country) {
        // The comparison is strict: 17 mines are not enough, 18 are. That is more than half of 34,
        // so two countries cannot both pass.
        if (held[country] > kStrongShare) strongest = country;
    }
    // exchange() stores the new value and hands back the old one, so miners hear only of a change,
    // including a change to 0.
    if (std::exchange(board().strongCountry, strongest) == strongest) return;
    tellMiners(protocol::S_MWARS_START_ALLIANCE, {{"strongCountry", strongest}});
}

std::vector<Side> MineWarArea::sendIntoBattle(const std::vector<Player*>& players) {
    std::vector<Side> sides;
    for (const Player* player : players) {
        Miner& hero = board().miners[player->id()];
        sides.push_back(
            sideOf(tables, *player).boost(hero.attackPlus - hero.wounds, hero.defendPlus - hero.wounds));
        // Wounds weigh from the next battle on: a fresh hero fights at full strength, then at 5
        // percent less, and from its seventh battle on at 30 less.
        hero.wounds = std::min(kWorstWounds, hero.wounds + kWoundsPerBattle);
    }
    return sides;
}

Value MineWarArea::fightFor(Player& attacker, const data::MineCell& cell, bool advances) {
    Miner& miner = board().miners[attacker.id()];
    std::vector<Player*> defenders = playersOn(cell);
    keepClosest(defenders, attacker, kTroopsPerSide);
    std::vector<Player*> attackers = playersOn(cellOf(miner));
    std::erase_if(attackers, [&](const Player* other) { return !other->isSimulated || other == &attacker; });
    // Leaves room for the attacker, who is put in front: three defenders allow two helpers, one
    // allows none. With no defenders, max() keeps the unsigned subtraction from wrapping around.
    keepClosest(attackers, attacker, std::max<std::size_t>(defenders.size(), 1) - 1);
    attackers.insert(attackers.begin(), &attacker);

    std::vector<Side> guards = sendIntoBattle(defenders);
    // An empty mine is still defended. A level 30 attacker at a cell of level 4 meets a garrison
    // of level 18.
    if (guards.empty()) guards.push_back(garrison("ยามเฝ้าเหมือง", attacker.level() - 3 * cell.level));
    const Outcome outcome = fightInLanes(world, sendIntoBattle(attackers), std::move(guards));

    const bool moves = outcome.won && advances;
    // A lost cell is cleared of everybody on it, not just of the three at most who fought. place()
    // comes before the message so that moveCoolTime carries the new walkEnd.
    for (Player* defender : playersOn(cell)) {
        if (outcome.won) place(*defender, homeOf(defender->user.countryId), kBattleRest);
        world.push(*defender, protocol::S_MWARS_BE_ATTACK,
                   {{"isSuccess", outcome.won ? 1 : 0},
                    {"hash", outcome.reportId},
                    {"moveCoolTime", board().miners[defender->id()].walkEnd}});
    }
    if (outcome.won) {
        // The cell changes country even when the attacker stays where it was.
        setOwner(cell, attacker.user.countryId);
        if (miner.orders.size() < kMostOrders) miner.orders.push_back(world.random().between(2, 4));
    }
    miner.digEnd -= kBattleRest;
    // An attacker who does not move is placed on its own cell again, so that the rest applies to
    // it too.
    place(attacker, moves ? cell : cellOf(miner), kBattleRest);
    return {{"hash", outcome.reportId},    {"isSuccess", outcome.won ? 1 : 0},
            {"coolTime", kBattleRest},     {"attackUserMove", moves ? 1 : 0},
            {"coordId", cell.id},          {"moveCoolTime", miner.walkEnd},
            {"digCoolTime", miner.digEnd}, {"curOrder", joined(miner.orders)}};
}

void MineWarArea::disturb(const Player& by, const data::MineCell& cell) {
    for (const Player* victim : playersOn(cell)) {
        Miner& miner = board().miners[victim->id()];
        // Only a dig still running is prolonged: at time 100, an end of 110 becomes 125, while one
        // of 90 stays. The message goes to everybody on the cell either way.
        if (miner.digEnd > world.now()) miner.digEnd += kDisturbance;
        world.push(*victim, protocol::S_MWARS_BE_HARRY,
                   {{"userName", by.user.name}, {"coolTime", kDisturbance}});
    }
}

void MineWarArea::onTick() {
    const MineWarTimes times = mineWarTimes(world);
    const Seconds running = times.isRunning ? times.start : 0;
    // Covers a war that begins, one that ends and one that directly follows another. The farewell
    // must precede the reset, because tellMiners() finds its audience on the board.
    if (board().start != running) {
        tellMiners(protocol::S_MWARS_OVER, {});
        board() = {};
        if (times.isRunning) beginWar(times.start);
    }
    if (times.isRunning && board().nextTurn <= world.now()) takeTurn();
}

void MineWarArea::beginWar(Seconds start) {
    board().start = start;
    board().nextTurn = world.now() + kTurnLength;
    // Owners come first, since the opening moves below read them to tell friend from foe.
    for (const data::MineCell& cell : tables.mineMap) board().owners[cell.id] = cell.countryId;
    for (const Player* player : world.simulatedPlayers()) {
        if (player->user.countryId == 0) continue;
        board().miners[player->id()] = {.cell = homeOf(player->user.countryId).id, .isPresent = true};
    }
    for (int move = 0; move < kOpeningMoves; ++move) moveSimulatedPlayer();
}

void MineWarArea::takeTurn() {
    // Counted from now, so a late tick delays the turns that follow instead of making several run
    // at once.
    board().nextTurn = world.now() + kTurnLength;
    const int turn = ++board().turns;
    moveSimulatedPlayer();
    moveSimulatedPlayer();
    if (turn % kThreatPeriod == 0) threatenRealPlayer();
    tellMiners(protocol::S_MWARS_CHANGE, {{"coord", occupancy()}});

    const data::MineCell& lucky = world.random().pick(tables.mineMap);
    // Due on turns 1, 19, 37 and so on. If the draw is a home cell, the turn passes and the
    // previous double cell stays.
    if (turn % kDoublePeriod == 1 && lucky.isHome == 0) {
        board().doubleCell = lucky.id;
        tellMiners(protocol::S_MWARS_DOUBLE_OUTPUT, {{"coordId", lucky.id}});
    }
    if (turn % kCapacityPeriod == 0) {
        ++board().richness;
        tellMiners(protocol::S_MWARS_CHANGE_MAX, {{"silverFullNum", capacities()}});
    }
}

// Among themselves the simulated players settle a fight by the toss of a coin.
void MineWarArea::moveSimulatedPlayer() {
    if (board().miners.empty()) return;
    // The draw covers real players too; drawing one uses up the move without effect.
    const auto& [userId, miner] = world.random().pick(board().miners);
    const Player& player = *world.findPlayer(userId);
    std::vector<const data::MineCell*> neighbours;
    for (const data::MineCell& cell : tables.mineMap) {
        if (cell.isHome == 0 && isNextTo(miner, cell)) neighbours.push_back(&cell);
    }
    const data::MineCell& target = *world.random().pick(neighbours);
    if (!player.isSimulated) return;

    if (isHostile(player, target)) {
        const std::vector<Player*> defenders = playersOn(target);
        // A single real defender stops the move. all_of() is true for an empty list, so a hostile
        // mine without defenders also depends on the coin.
        if (!std::ranges::all_of(defenders, &Player::isSimulated) || world.random().chance(0.5)) return;
        for (const Player* defender : defenders) place(*defender, homeOf(defender->user.countryId), 0);
        setOwner(target, player.user.countryId);
    }
    place(player, target, 0);
}

void MineWarArea::threatenRealPlayer() {
    for (const Player* victim : world.onlinePlayers()) {
        const Miner* miner = minerOf(*victim);
        if (!miner || cellOf(*miner).isHome != 0) continue;

        const data::MineCell& cell = cellOf(*miner);
        std::vector<Player*> enemies = world.simulatedPlayers();
        // Enemies may come from anywhere on the board; unlike ordinary moves, this does not ask
        // for a neighbouring cell.
        std::erase_if(enemies,
                      [&](const Player* other) { return !minerOf(*other) || !isHostile(*other, cell); });
        keepClosest(enemies, *victim, kTroopsPerSide);
        if (enemies.empty()) continue;

        Player& enemy = *world.random().pick(enemies);
        if (world.random().chance(0.5)) {
            disturb(enemy, cell);
        } else {
            fightFor(enemy, cell, /*advances=*/true);
        }
    }
}

}  // namespace kingdoms::standin
