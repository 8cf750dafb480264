/*
 * Plays a character by calling the areas' request handlers directly, with no connection in
 * between. The constructor gathers the routes into one table, ask() picks the handler from it, and
 * tryTo() takes a ret of zero as success. playTurn() runs the chores in a fixed order, and they
 * decide what to request by reading me_, a live reference to the character that the handlers
 * change. Refusals are an ordinary part of play: many requests are sent without a check beforehand
 * and their replies dropped.
 */
#include "DiligentPlayer.h"

#include <algorithm>

#include "standin/areas/GearArea.h"
#include "standin/areas/battle/campaignRules.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

using namespace protocol;

constexpr Seconds kTurn = 10 * kMinute;
constexpr int kTurnsPerDay = 48;
constexpr int kWheelLevel = 10;
constexpr int kGearSlots = 6;
constexpr int kShortTraining = 2;
constexpr int kLongTraining = 3;
/// Kept back from raids on beaten armies, for the next new one.
constexpr int kMobilityReserve = 10;

// The parameter is auto because heroes on offer (data::HeroType) and owned ones (Hero) are weighed
// alike. Leadership counts twice: 50, 40 and 30 give 170.
int strengthOf(const auto& hero) {
    return 2 * hero.leadership + hero.tactics + hero.magic;
}

}  // namespace

// The user must already exist, since the result of findPlayer is dereferenced at once. World,
// clock and character are held by reference and have to outlive this object.
DiligentPlayer::DiligentPlayer(World& world, VirtualClock& clock, int userId)
    : world_(world), clock_(clock), tables_(world.tables()), me_(*world.findPlayer(userId)) {
    // insert keeps an entry that is already there, so the first area to list an op would win over
    // a later one.
    for (const auto& area : world.areas()) routes_.insert(area->routes().begin(), area->routes().end());
    world.setOnline(*world.findPlayer(userId), true);
    // Must come after the routes are filled, because ask() looks its handler up in them.
    ask(C_GUILD_NEW, {{"isNewGuide", 1}});
}

// An op that no area has registered makes at() throw, so a mistyped request cannot pass for a
// refusal. The character is looked up again because the handler gets it from the world, while me_
// is read-only.
Value DiligentPlayer::ask(int op, const Value& params) {
    return routes_.at(op).handler(me_.id(), world_.findPlayer(me_.id()), params);
}

// The clock counts milliseconds, so 10 becomes 10000. A negative length counts as zero, which lets
// callers subtract times without a check. The pushes are taken and dropped, since no client is
// there to read them.
void DiligentPlayer::wait(Seconds length) {
    clock_.advance(1000 * std::max<Seconds>(0, length));
    world_.tick();
    world_.takePushes();
}

void DiligentPlayer::playTurn() {
    const Seconds start = world_.now();
    takeDailyTask();
    ask(C_MAINCITY_LEVY);
    migrate();
    fieldHeroes();
    trainHeroes();
    build();
    research();
    // Stands before the dressing loop because the WearGear errand strips the first hero, who gets
    // gear again in the same turn.
    runErrands();
    for (const Hero& hero : me_.heroes) {
        for (int slot = 1; slot <= kGearSlots; ++slot) equip(hero, slot);
    }
    // Follows the dressing loop, so spare gear that a hero can use is worn before the rest is
    // sold.
    sellSpareGear();
    strengthenGear();
    campaign();
    collectRewards();
    // Errands and battles may already have waited for cooldowns. If they took four minutes, six
    // remain; if they took twelve, the length is negative and no more time passes.
    wait(start + kTurn - world_.now());
    if (++turns_ % kTurnsPerDay == 0) wait(kDay - kTurnsPerDay * kTurn);
}

// Holds back twice the price of the next city hall level, so the result can be negative: 1500
// silver with a price of 1000 gives -500. Without a next level all silver is spare.
int DiligentPlayer::spareSilver() const {
    const data::BuildingUpgrade* next = tables_.buildingUpgrade(data::BUILDING_CITYHALL, me_.level());
    return me_.user.currSilver - (next ? 2 * next->cost : 0);
}

const data::MainTask* DiligentPlayer::nextTask() {
    return tables_.mainTaskTable.find(ask(C_TASK_LIST)["userTasks"].at(0)["taskId"]);
}

void DiligentPlayer::collectRewards() {
    // any_of stops at the first task that is accepted, so each round claims one and then fetches a
    // fresh list. Tasks that appear after a claim are thus tried as well, and the loop ends when
    // nothing on the list can be claimed.
    const auto claim = [this](const Value& task) { return tryTo(C_TASK_COMPLETE, {{"taskId", task["id"]}}); };
    while (std::ranges::any_of(ask(C_TASK_LIST)["userTasks"].items(), claim)) {
    }
    for (const Value& task : ask(C_TASK_HOTTASKLIST)["eventInfos"].items())
        ask(C_TASK_HOTCOMPLETE, {{"eventId", task["id"]}});
    ask(C_TASK_ACTIVITYCOLLECT);
    ask(C_TITLE_COLLECTSALARY);
    while (me_.level() >= kWheelLevel && tryTo(C_TURNTABLE_START)) ask(C_TURNTABLE_REWARDS);
}

void DiligentPlayer::takeDailyTask() {
    // Every offer is first handed in and then accepted, whatever its state, and the handlers'
    // answers are ignored. Handing in comes first so that a finished task is settled before a new
    // one is requested.
    for (const Value& offer : ask(C_TASK_DAILYTASKLIST)["userTasks"].items()) {
        ask(C_TASK_DAILYCOMPLETE, {{"taskId", offer["id"]}});
        ask(C_TASK_DAILYACCEPT, {{"taskId", offer["id"]}});
    }
}

/// What the open tasks ask for, and the investments that bring a higher rank.
void DiligentPlayer::runErrands() {
    for (const Value& row : ask(C_TASK_LIST)["userTasks"].items()) {
        // Each listed task needs an entry among the main goals, as the result is dereferenced
        // unchecked. Only goals of kind Deeds lead to an errand.
        const Goal& goal = *world_.taskRules().mainGoals.find(row["taskId"]);
        if (goal.kind == Goal::Kind::Deeds) runErrand(goal.deed);
    }
    const Value daily = ask(C_TASK_DAILYTASKLIST)["userTasks"].find("state", "1");
    if (daily.isPresent()) runErrand(world_.taskRules().daily.find(daily["taskId"])->deed);
    // With room for 50000 silver, investing starts above 5000 spare, on top of what is held back
    // for the city hall.
    if (me_.user.countryId != 0 && spareSilver() > me_.user.maxSilver / 10) runErrand(Deed::Invest);
}

void DiligentPlayer::runErrand(Deed deed) {
    switch (deed) {
        case Deed::Chat: ask(C_CHAT, {{"channel", 2}, {"message", "hello"}}); break;
        case Deed::FosterHero: foster(me_.heroes.front()); break;
        case Deed::BuyGear: ask(C_EQUIP_ARMORY_BUY, {{"id", tables_.gearTypes.begin()->id}}); break;
        case Deed::WearGear: ask(C_HERO_UNLOADALL, {{"id", me_.heroes.front().id}}); break;  // to dress again
        case Deed::SendScout: ask(C_EQUIP_DELEGATE, {{"type", data::gearSlot::kHorse}, {"level", 1}}); break;
        case Deed::Invest: ask(C_WORLD_INVEST, {{"cityId", me_.user.cityId}, {"thrive", 3}}); break;
        case Deed::Donate: ask(C_ALLIANCE_UPGRADETECH, {{"typeId", 1}, {"contribute", 100}}); break;
        case Deed::JoinAlliance: joinAlliance(); break;
        case Deed::AttackPlayer: attackForeigner(); break;
        case Deed::OccupyMine: occupyMine(); break;
        case Deed::DigMine: digMine(); break;
        case Deed::Migrate:
            ask(C_WORLD_MIGRATE, {{"cityId", ask(C_WORLD_MOVECITY)["canMoveCity"].at(0)["id"]}});
            break;
        case Deed::Trade:
            // any_of serves as a loop that ends with the first partner for whom the request
            // succeeds.
            std::ranges::any_of(world_.players(), [this](const Player* partner) {
                return tryTo(C_TRADE_SENDTRADE, {{"toUserId", partner->id()}});
            });
            break;
        case Deed::FightTeamBattle:
            // The army table must hold at least one team army; the first one is used, whatever its
            // level.
            fightInTeam(*std::ranges::find_if(tables_.battleArmyTable, &data::Army::isTeam));
            break;
        default: break;  // part of every turn
    }
}

void DiligentPlayer::build() {
    // The two buildings that set a limit to the army's strength are kept twice as high as the rest.
    const auto lag = [this](int typeId) {
        const bool isLimit = typeId == data::BUILDING_ARMORY || typeId == data::BUILDING_ACADEMY;
        // The lowest number is built first. An armory at level 20 counts 20, as does another
        // building at level 10; at level 9 that building counts 18 and goes ahead.
        return me_.buildingLevel(typeId) * (isLimit ? 1 : 2);
    };
    std::vector<int> types;
    for (const auto& [typeId, level] : me_.buildings) {
        if (typeId != data::BUILDING_CITYHALL) types.push_back(typeId);
    }
    std::ranges::stable_sort(types, {}, lag);
    const data::Army* army = nextArmy();
    // The city hall is left out entirely while an army within reach is unbeaten. At level 20, a
    // next army of level 20 keeps it out, and one of level 21 puts it at the front.
    if (!army || army->level > me_.level()) types.insert(types.begin(), data::BUILDING_CITYHALL);
    for (const int typeId : types) ask(C_MAINCITY_UPDATEBUILDING, {{"typeId", typeId}});
    if (me_.user.maxTraining >= std::ssize(me_.heroes) && me_.user.goldCoin > 400) ask(C_MAINCITY_ADDTEAM);
}

void DiligentPlayer::migrate() {
    if (me_.level() > tables_.worldCitys.find(me_.user.cityId)->userLevel) runErrand(Deed::Migrate);
}

/// The first formation, whose levels open places, and then the cheapest technology.
void DiligentPlayer::research() {
    // A successful formation upgrade ends the research for this turn; technologies get their
    // chance only when it is refused.
    if (tryTo(C_RESEARCH_UPGRADE, {{"typeId", Player::kFirstFormation}})) return;
    std::vector<std::pair<int, int>> priced;
    for (const data::Tech& tech : tables_.techInfo) {
        const data::TechLevel* next = tables_.techLevel(tech.key, me_.researchLevel(tech.key) + 1);
        if (next && tech.type == data::Tech::kTechnology) priced.emplace_back(next->exploit, tech.key);
    }
    // Pairs sort by price and then by key, so the exploit is offered to the cheapest technology
    // first. Technologies without a next level were never added.
    std::ranges::sort(priced);
    for (const auto& [price, key] : priced) ask(C_RESEARCH_UPGRADE, {{"typeId", key}});
}

/// Fills each open place with the strongest hero on offer, who is then kept for good.
void DiligentPlayer::fieldHeroes() {
    const int key = Player::kFirstFormation;
    const std::vector<int>& places = tables_.techLevel(key, me_.researchLevel(key))->site;
    // Recruits at most one hero per call, even when several places are open; later turns fill the
    // others.
    if (me_.heroes.size() < places.size()) {
        const data::HeroType* best = nullptr;
        for (const Value& entry : ask(C_HERO_TOKENLIST)["list"]["heros"].items()) {
            const data::HeroType* type = tables_.herosAvator.find(entry["typeId"]);
            if (entry["status"].asInt() == 1 && (!best || strengthOf(*type) > strengthOf(*best))) best = type;
        }
        if (best) ask(C_RECRUIT_RECRUIT, {{"heroId", best->id}});
    }
    // Stops at the shorter of the two lists: three places and two heroes make two requests.
    for (std::size_t i = 0; i < std::min(places.size(), me_.heroes.size()); ++i)
        ask(C_HERO_SET_TEAM, {{"formationId", key}, {"position", places[i]}, {"heroId", me_.heroes[i].id}});
}

void DiligentPlayer::trainHeroes() {
    if (me_.user.maxTraining < std::ssize(me_.heroes)) ask(C_HERO_ADDTEAM);
    // Sorts a copy, because me_ is read-only. The lowest levels ask first and so get the training
    // places if there are too few.
    std::vector<Hero> heroes = me_.heroes;
    std::ranges::stable_sort(heroes, {}, &Hero::level);
    // Two hours are twelve turns, so turns 36 to 47 of each day's 48, counted from 0, choose the
    // long training.
    const bool isEvening = turns_ % kTurnsPerDay >= kTurnsPerDay - 2 * kHour / kTurn;
    for (const Hero& hero : heroes)
        ask(C_TRAIN_TRAINING, {{"heroId", hero.id}, {"mode", isEvening ? kLongTraining : kShortTraining}});
    // True from two levels behind: with the player at 30, a hero of 28 qualifies and one of 29
    // does not.
    if (heroes.front().level < me_.level() - 1) ask(C_TRAIN_LEAGCY, {{"heroId", heroes.front().id}});
    // At level 30 this needs more than 6000 exploit. The turn number picks the hero, so they take
    // turns.
    if (me_.user.exploit > 200 * me_.level()) foster(me_.heroes[turns_ % me_.heroes.size()]);
}

// The hero must be the character's own record and not a copy: the request writes the rolled values
// into its temp fields, and they are read from the same reference afterwards.
void DiligentPlayer::foster(const Hero& hero) {
    if (!tryTo(C_FOSTER_FOSTER, {{"heroId", hero.id}, {"type", 1}})) return;
    const Hero rolled{
        .leadership = hero.tempLeadership, .tactics = hero.tempTactics, .magic = hero.tempMagic};
    // Equal strength keeps the old values; only a real gain is taken over.
    ask(strengthOf(rolled) > strengthOf(hero) ? C_FOSTER_CHANGE : C_FOSTER_NOTCHANGE, {{"heroId", hero.id}});
}

/// Its effect when it has been strengthened halfway.
int DiligentPlayer::worthOf(const data::GearType& type) const {
    // An effect of 100 that grows by 8 per level is worth 100 + 8 * 30 / 2 = 220 to a player of
    // level 30.
    return type.effectValue + tables_.strengthening(type.type, type.color)->upValue * me_.level() / 2;
}

/// Changes gear only for something clearly better, since the strengthening starts anew.
void DiligentPlayer::equip(const Hero& hero, int slot) {
    // Zero stands for an empty slot, which anything of positive worth may fill. Worn gear worth 90
    // sets the mark at 120, so 121 replaces it and 120 does not.
    int toBeat = 0;
    for (const Gear& gear : me_.gear) {
        if (gear.heroId == hero.id && gear.position == slot)
            toBeat = worthOf(*tables_.gearTypes.find(gear.typeId)) * 4 / 3;
    }
    const auto isBetter = [&](const data::GearType& type) {
        return type.type == slot && type.needLevel <= hero.level && worthOf(type) > toBeat;
    };
    // Puts on the first spare piece that is good enough and accepted, not the best one. It runs
    // again after a purchase to dress the hero in what was bought.
    const auto wearSpare = [&] {
        return std::ranges::any_of(me_.gear, [&](const Gear& gear) {
            return gear.heroId == 0 && isBetter(*tables_.gearTypes.find(gear.typeId)) &&
                   tryTo(C_HERO_LOADEQUIP, {{"id", gear.id}, {"heroId", hero.id}});
        });
    };
    if (wearSpare()) return;
    const data::GearType* best = nullptr;
    // A later match replaces an earlier one, so the last affordable type in table order is bought.
    for (const data::GearType& type : tables_.gearTypes) {
        const bool isSold = type.maxPiece == 1 && !tables_.emporiums.find(type.id);
        if (isSold && isBetter(type) && type.price <= spareSilver()) best = &type;
    }
    if (!best || me_.buildingLevel(data::BUILDING_ARMORY) == 0) return;
    if (isWarehouseFull(me_)) ask(C_EQUIP_ARMORY_EXPAND);
    if (tryTo(C_EQUIP_ARMORY_BUY, {{"id", best->id}})) wearSpare();
}

void DiligentPlayer::sellSpareGear() {
    // Loops over a copy, since receiving and selling change the character's own list.
    for (const Gear& gear : std::vector(me_.gear)) {
        const Value which{{"id", gear.id}};
        // Gear with an expiry time has yet to be received. Room is made first, because a full
        // warehouse refuses it.
        if (gear.expireTime != 0 && isWarehouseFull(me_)) ask(C_EQUIP_ARMORY_EXPAND);
        if (gear.expireTime != 0) ask(C_EQUIP_RECEIVE, {{"id", GearArea::entryId(gear.id)}});
        if (gear.heroId != 0 || !gear.isWhole()) continue;
        while (tryTo(C_EQUIP_LOAWERGRADE, which)) {
        }
        ask(C_EQUIP_SELL, which);
    }
}

void DiligentPlayer::strengthenGear() {
    // false sorts before true, so worn gear comes first and then the lowest level: a worn piece at
    // level 5 goes before a spare one at level 0.
    const auto need = [](const Gear& gear) { return std::pair(gear.heroId == 0, gear.level); };
    // The neediest piece is chosen anew in each round, as the last success may have changed the
    // order. The test for empty gear has to come first, because min needs at least one element.
    while (!me_.gear.empty() && spareSilver() > 0 &&
           tryTo(C_EQUIP_STRENGTHEN,
                 {{"id", std::ranges::min(me_.gear, {}, need).id}, {"magic", world_.magic().value}})) {
    }
}

const data::Army* DiligentPlayer::nextArmy() const {
    const data::Army* weakest = nullptr;
    // Remembers the campaign whose first unbeaten single army was already looked at, so its later
    // armies are skipped. With A beaten and B and C open, only B is considered. This relies on the
    // table keeping a campaign's rows together.
    int campaignId = 0;
    for (const data::Army& army : tables_.battleArmyTable) {
        if (army.isTeam() || army.campaignId == campaignId || me_.beatenArmies.contains(army.army_id))
            continue;
        campaignId = army.campaignId;
        if ((!weakest || army.level < weakest->level) && statusOf(tables_, me_, army) == ArmyStatus::Next)
            weakest = &army;
    }
    return weakest;
}

bool DiligentPlayer::getReadyToMarch() {
    const auto order =
        std::ranges::find(me_.cooldowns, std::to_string(data::COOLDOWN_ORDER), &Cooldown::type);
    // Without mobility there is nothing to wait for. It is read again afterwards, since ticks of
    // the world can change it.
    if (me_.user.currMobility > 0) wait(order->time - world_.now());
    return me_.user.currMobility > 0;
}

// An accepted attack may still be lost, so a new army must also appear among the beaten ones. For
// an army beaten earlier, an accepted attack is enough, which campaign() uses for its raids.
bool DiligentPlayer::beat(const data::Army& army) {
    return getReadyToMarch() && tryTo(C_CAMPAIPN_ATTACK, {{"armyId", army.army_id}}) &&
           me_.beatenArmies.contains(army.army_id);
}

/// Marches on until a defeat. Spare mobility goes to new team armies, then hero tokens, then exploit.
void DiligentPlayer::campaign() {
    while (const data::Army* next = nextArmy()) {
        // At level 20 it tries armies up to level 22. A defeat also ends the march, as the same
        // army would come up again.
        if (next->level > me_.level() + 2 || !beat(*next)) break;
    }
    const data::Army* richest = nullptr;
    for (const data::Army& army : tables_.battleArmyTable) {
        // Returns from the whole method, so the raids at the end are skipped too once only the
        // reserve is left.
        if (me_.user.currMobility <= kMobilityReserve) return;
        if (army.quality == 0 || army.level > me_.level()) continue;
        const bool isBeaten = me_.beatenArmies.contains(army.army_id);
        if (army.isTeam() && !isBeaten) fightInTeam(army);
        if (army.isTeam() || !isBeaten) continue;
        // Ends up as the last beaten single army in table order that passes the checks above.
        richest = &army;
        if (army.leaderVator() &&
            ask(C_CAMPAIPN_ARMY_INFO, {{"armyId", army.army_id}})["hasToken"].asInt() == 1)
            beat(army);
    }
    while (richest && me_.user.currMobility > kMobilityReserve && beat(*richest)) {
    }
}

/// Founds a team, gives others time to join, and attacks with whoever came.
void DiligentPlayer::fightInTeam(const data::Army& army) {
    const Value which{{"armyId", army.army_id}, {"limitLevel", 0}, {"limitType", 0}};
    if (statusOf(tables_, me_, army) == ArmyStatus::OutOfReach) return;
    ask(C_BATTLE_GET_GROUP_INFO, which);
    if (!getReadyToMarch() || !tryTo(C_BATTLE_CREA_TEAM, which)) return;
    // A team of five gets four waits of ten seconds, one for each place beside the founder's.
    for (int place = 1; place < army.memberLimit(); ++place) wait(10);
    // If the attack is refused, the team is disbanded and not left open.
    if (!tryTo(C_BATTLE_ATTACK_CROPS, {{"teamId", ask(C_BATTLE_GET_LIST, which)["myTeamId"]}}))
        ask(C_BATTLE_DISBAND_TEAM);
}

void DiligentPlayer::joinAlliance() {
    for (const Value& alliance : ask(C_ALLIANCE_LIST, {{"page", 1}})["alliances"].items())
        ask(C_ALLIANCE_APPLY, {{"allianceId", alliance["id"]}});
}

void DiligentPlayer::attackForeigner() {
    // A sorted copy, lowest level first. Nobody is filtered out here, neither countrymen nor the
    // character itself; the handler decides whom it accepts.
    std::vector<Player*> others = world_.players();
    std::ranges::stable_sort(others, {}, &Player::level);
    if (!getReadyToMarch()) return;
    for (const Player* other : others) ask(C_CITY_ATTACK, {{"userId", other->id()}});
}

void DiligentPlayer::occupyMine() {
    const Value mines = ask(C_CITY_SILVERORE, {{"cityId", me_.user.cityId}, {"zoneId", 1}})["mines"];
    if (getReadyToMarch())
        ask(C_CITY_ATTACK_SILVERORE, {{"zoneId", 1}, {"position", mines.find("userId", 0)["position"]}});
}

void DiligentPlayer::digMine() {
    if (!tryTo(C_MWARS_GET_INFO)) return;
    for (const data::MineCell& cell : tables_.mineMap) {
        // A refused move is passed over and the next cell tried, so the route follows the table's
        // order.
        if (cell.isHome == 0 && tryTo(C_MWARS_MOVE, {{"coordId", cell.id}}))
            ask(C_MWARS_DIG, {{"coordId", cell.id}});
    }
    ask(C_MWARS_OUT);
}

}  // namespace kingdoms::standin
