/*
 * Turns donated silver into technology levels for an alliance. Each technology's progress lives in
 * the alliance's Affairs, while the silver given today lives with the player, so the two are saved
 * and reset apart. A donation goes through the player's daily cap, the technology's progress and
 * the alliance's own level, in that order. A new world starts with technology levels that match
 * the levels of its alliances.
 */
#include "standin/areas/alliance/AllianceTechArea.h"

namespace kingdoms::standin {
namespace {

// In silver: a player of level 20 may give 20 * 500 = 10000 a day.
constexpr int kDailyCapPerLevel = 500;

/// Apart from the membership, so that joining another alliance does not start the day anew.
struct Donations {
    static constexpr const char* kName = "donations";

    int today = 0;

    void fields(Archive& field) { field("today", today); }
};

int dailyCap(const Player& player) {
    return kDailyCapPerLevel * player.level();
}

}  // namespace

AllianceTechArea::AllianceTechArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_ALLANCE_GET_TECHES, &AllianceTechArea::list);
    on(C_ALLIANCE_UPGRADETECH, &AllianceTechArea::donate);
    on(C_ALLANCE_DEF_TECH, &AllianceTechArea::setDefault);
}

/// The levels that a simulated alliance has gained are shared out among the technologies then open to it.
void AllianceTechArea::onNewWorld() {
    // One technology level is handed out for each alliance level above the first, the same
    // exchange that donate() makes: an alliance of level 4 gets three.
    for (const auto& [id, alliance] : world.state<Alliances>().byId) {
        for (int level = 1; level < alliance.level; ++level) {
            const auto open = std::ranges::count_if(
                tables.modelAllianceTech.info, [&](const auto& tech) { return tech.needLevel <= level; });
            // Takes turns among the open technologies: at level 3 with two open, 3 % 2 + 1 picks
            // id 2. This relies on the open ones having the ids from 1 up without gaps, and on at
            // least one being open at level 1.
            ++affairsOf(world, alliance).techs[static_cast<int>(level % open) + 1].level;
        }
    }
}

void AllianceTechArea::onNewDay(Player& player) {
    player.state<Donations>().today = 0;
}

const data::AllianceTechLevel* AllianceTechArea::nextLevel(int typeId, const TechProgress& progress) const {
    return tables.modelAllianceTech.getUpgradeInfo(data::AllianceTechLevel::key(typeId, progress.level + 1));
}

// Affairs is not const because looking up a technology that nobody has given to yet adds it at
// level 0.
Value AllianceTechArea::recordOf(const data::AllianceTech& tech, Affairs& affairs) const {
    const TechProgress& progress = affairs.techs[tech.id];
    const data::AllianceTechLevel* next = nextLevel(tech.id, progress);
    return {{"typeId", std::to_string(tech.id)},
            {"level", progress.level},
            {"isDefault", tech.id == affairs.defaultTech ? 1 : 0},
            {"contribute", progress.contribute},
            {"needContribute", next ? next->contribution : 0},
            {"needLevel", tech.needLevel}};
}

Value AllianceTechArea::list(Player& player) {
    const Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);

    const Value rows = Value::array();
    for (const data::AllianceTech& tech : tables.modelAllianceTech.info)
        rows.push(recordOf(tech, affairsOf(world, *alliance)));
    return {{"allianceTeches", rows},
            {"maxContribute", dailyCap(player)},
            {"todayContribute", player.state<Donations>().today}};
}

Value AllianceTechArea::donate(Player& player, const Value& params) {
    // The unnumbered refusals count on from the one before: kLacksSilver is 3 and kAtTop is 8.
    enum { kBadDonation = 2, kLacksSilver, kOverDailyCap = 5, kAllianceTooLow = 7, kAtTop };

    Alliance* alliance = allianceOf(world, player);
    const data::AllianceTech* tech = tables.modelAllianceTech.getInfo(params["typeId"]);
    const int amount = params["contribute"].asInt();
    int& today = player.state<Donations>().today;
    if (!alliance) return refuse(kNoAlliance);
    if (!tech || amount <= 0) return refuse(kBadDonation);
    Affairs& affairs = affairsOf(world, *alliance);
    TechProgress& progress = affairs.techs[tech->id];
    if (alliance->level < tech->needLevel) return refuse(kAllianceTooLow);
    if (!nextLevel(tech->id, progress)) return refuse(kAtTop);
    // Subtracting from the cap, not adding to `today`, keeps a huge amount from overflowing.
    if (amount > dailyCap(player) - today) return refuse(kOverDailyCap);
    // Payment comes last, so that no other refusal can follow once silver is taken.
    if (!player.paySilver(amount)) return refuse(kLacksSilver);

    today += amount;
    addContribution(player, amount);
    progress.contribute += amount;
    // One donation may climb several levels, and the surplus carries over: 1300 gathered against a
    // need of 1000 leaves 300 towards the level after. At the top the surplus simply stays.
    while (const data::AllianceTechLevel* next = nextLevel(tech->id, progress)) {
        if (progress.contribute < next->contribution) break;
        progress = {.level = next->level, .contribute = progress.contribute - next->contribution};
        ++alliance->level;
    }
    world.record(player, Deed::Donate);
    return {{"allianceTech", recordOf(*tech, affairs)}};
}

Value AllianceTechArea::setDefault(Player& player, const Value& params) {
    const Alliance* alliance = allianceOf(world, player);
    const data::AllianceTech* tech = tables.modelAllianceTech.getInfo(params["techId"]);
    if (!alliance) return refuse(kNoAlliance);
    // An unknown technology gets the same refusal as a lacking post.
    if (!tech || !holdsPost(player, kDeputyPost)) return refuse(kNoRight);
    affairsOf(world, *alliance).defaultTech = tech->id;
    return {};
}

}  // namespace kingdoms::standin
