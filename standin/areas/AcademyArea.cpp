/*
 * Answers the client's requests about hero formations and research. Each handler checks everything
 * first and returns a refusal code at the first failure, so the changes come at the end. The two
 * subjects meet in the research table: a formation is a kind of research, its level decides which
 * places are open, and first learning it creates the empty formation that place then fills.
 */
#include "standin/areas/AcademyArea.h"

#include <algorithm>

#include "data/protocol.h"
#include "standin/areas/heroRules.h"

namespace kingdoms::standin {
namespace {

bool isEmpty(const Positions& positions) {
    return positions == Positions{};
}

// The key must be one of the player's formations, as at() throws for others.
Value formationValue(const Player& player, int key) {
    return {{"id", key},
            {"level", player.researchLevel(key)},
            {"positions", toValue(player.formations.at(key))},
            {"pveDefault", key == player.defaultFormation ? 1 : 0}};
}

}  // namespace

AcademyArea::AcademyArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_HERO_TEAM_INFO, &AcademyArea::formations);
    on(C_HERO_SET_TEAM, &AcademyArea::place);
    on(C_HERO_SET_DEF, &AcademyArea::setDefault);
    on(C_RESEARCH_LIST, &AcademyArea::researchList);
    on(C_RESEARCH_UPGRADE, &AcademyArea::research);
}

Value AcademyArea::formations(Player& player) {
    const Value owned = Value::array();
    for (const auto& formation : player.formations) owned.push(formationValue(player, formation.first));
    return {{"formations", owned}, {"heros", toValue(player.heroes)}};
}

Value AcademyArea::place(Player& player, const Value& params) {
    constexpr int kPlaceClosed = 2;
    constexpr int kDefaultLeftEmpty = 3;

    const int key = params["formationId"].asInt();
    const int position = params["position"].asInt();
    const int heroId = params["heroId"].asInt();
    const data::TechLevel* level = tables.techLevel(key, player.researchLevel(key));
    if (heroId != 0 && !player.findHero(heroId)) return refuse(kUnknownHero);
    // The site list counts places from 1. Passing this check is what makes position - 1 a fit
    // index below.
    if (!level || std::ranges::count(level->site, position) == 0) return refuse(kPlaceClosed);

    // Works on a copy, so a refusal below leaves the stored placements as they were.
    Positions positions = player.formations[key];
    // The hero leaves its old place first and so never stands twice in a formation: with 5, 0, 7
    // placed, moving hero 5 to place 3 gives 0, 0, 5. A heroId of 0 changes nothing here and just
    // clears the place.
    std::ranges::replace(positions, heroId, 0);
    positions[position - 1] = heroId;
    if (key == player.defaultFormation && isEmpty(positions)) return refuse(kDefaultLeftEmpty);
    player.formations[key] = positions;
    if (heroId != 0) world.record(player, Deed::PlaceHero);
    return {{"formation", formationValue(player, key)}};
}

Value AcademyArea::setDefault(Player& player, const Value& params) {
    constexpr int kUnknownFormation = 1;
    constexpr int kNobodyPlaced = 2;

    const auto formation = player.formations.find(params["formationId"].asInt());
    if (formation == player.formations.end()) return refuse(kUnknownFormation);
    // The counterpart of the check in place: an empty formation cannot become the default, and the
    // default cannot be emptied.
    if (isEmpty(formation->second)) return refuse(kNobodyPlaced);
    player.defaultFormation = formation->first;
    return {};
}

Value AcademyArea::researchList(Player& player) {
    const Value rows = Value::array();
    for (const data::Tech& tech : tables.techInfo) {
        // Research beyond the academy's level is left out, while what is within reach but not yet
        // learned is listed with level 0.
        if (tech.needLevel <= player.buildingLevel(data::BUILDING_ACADEMY))
            rows.push({{"typeId", tech.key}, {"level", player.researchLevel(tech.key)}});
    }
    return {{"userTechs", rows}};
}

Value AcademyArea::research(Player& player, const Value& params) {
    constexpr int kUnknownResearch = 1;
    constexpr int kCooling = 2;
    constexpr int kHighestLevel = 3;
    constexpr int kAcademyTooLow = 4;
    constexpr int kLackingExploit = 5;

    const data::Tech* tech = tables.techInfo.find(params["typeId"]);
    if (!tech) return refuse(kUnknownResearch);
    const int level = player.researchLevel(tech->key) + 1;
    const data::TechLevel* next = tables.techLevel(tech->key, level);
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_RESEARCH);
    if (!next) return refuse(kHighestLevel);
    if (cooldown.isRunning()) return refuse(kCooling);
    // Both limits must be met: with needLevel 3 and upLevel 2, going to level 4 takes an academy
    // of max(3, 8) = 8.
    if (player.buildingLevel(data::BUILDING_ACADEMY) < std::max(tech->needLevel, level * tech->upLevel))
        return refuse(kAcademyTooLow);
    // Paying comes last among the checks because it takes the exploit; a later refusal would cost
    // the player for nothing.
    if (!player.payExploit(next->exploit)) return refuse(kLackingExploit);

    player.research[tech->key] = level;
    // Raising a known formation keeps its heroes, since try_emplace adds only what is lacking.
    if (tech->type == data::Tech::kFormation) player.formations.try_emplace(tech->key);
    // The length depends on the count before this research, so the count goes up afterwards.
    world.startCooldown(cooldown, next->seconds(player.extend.researchTimes));
    ++player.extend.researchTimes;
    world.record(player, Deed::Research);
    return {{"userTime", toValue(cooldown)}};
}

}  // namespace kingdoms::standin
