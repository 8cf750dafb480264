#include "standin/newPlayers.h"

#include <fmt/core.h>

#include <algorithm>

#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr int kStartingSilver = 5000;
constexpr int kStartingGold = 500;
/// What the tutorial battle shows as its reward.
constexpr int kStartingExploit = 20;
constexpr int kAvatorBase = 2000;
constexpr int kBestStartingQuality = 3;

// The two counts share no factor, so stepping through both lists at once meets every pair.
constexpr std::array kNameHeads{"เสือ", "มังกร", "เหยี่ยว", "สิงห์",  "ดาบ", "ขุน",  "จันทร์", "ดาว", "หงส์",
                                "พายุ", "บัว",   "ทวน",   "กวาง", "เมฆ", "นาง", "ช้าง",  "ธนู"};
constexpr std::array kNameTails{"ขาว", "ทอง", "คราม", "ราตรี", "เพลิง", "พเนจร", "อรุณ",
                                "เงิน", "หยก", "ไพร",  "หมอก", "ภูผา",  "น้อย"};

constexpr std::array kNeutralLevels{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20};
constexpr std::array kCountryLevels{21, 23, 25, 27, 29, 32, 35, 38, 44, 50, 57, 66, 76, 92};

/// The first city, neutral or of the country, that is meant for players of that level.
const data::WorldCity& homeCity(const data::Tables& tables, const Character& character) {
    for (const data::WorldCity& city : tables.worldCitys) {
        const int country = countryOfCity(city.id);
        if (city.userLevel >= character.level && (country == 0 || country == character.countryId))
            return city;
    }
    throw std::invalid_argument("no city suits that level and country");
}

void grantMeans(const data::Tables& tables, Player& player) {
    const int level = player.level();
    // A young city is nearly full and an old one far from it, so that no two levels show one bar.
    player.user.currSilver = player.user.maxSilver / 100 * std::max(20, 90 - level / 2);
    player.user.goldCoin = 2000 + 100 * level;
    player.user.exploit = 1000 + 5 * level * level;
    player.user.repute = level * level * level / 4;
    player.user.nobilityId = forRepute(tables.modelNobility, player.user.repute).id;
    player.extend.warehouseSize += level / 2;
    player.extend.guideSteps = -1;
    player.extend.isNewGuide = 1;
}

/// Each research that the academy allows stands one level short of the most it allows.
void grantResearch(const data::Tables& tables, Player& player) {
    const int academy = player.buildingLevel(data::BUILDING_ACADEMY);
    for (const data::Tech& tech : tables.techInfo) {
        if (academy < tech.needLevel) continue;
        player.research[tech.key] = std::max(1, academy / tech.upLevel - 1);
        if (tech.type == data::Tech::kFormation) player.formations[tech.key] = {};
    }
}

/// Everything more than two levels below the player is beaten, and with it come the leaders' tokens.
void grantVictories(const data::Tables& tables, Player& player) {
    std::set<int> unfinished;
    for (const data::Army& army : tables.battleArmyTable) {
        if (army.isTeam() || unfinished.contains(army.campaignId)) continue;
        if (army.level >= player.level() - 2) {
            unfinished.insert(army.campaignId);
            continue;
        }
        player.beatenArmies.insert(army.army_id);
        const data::HeroType* leader = army.leaderVator() ? leaderOf(tables, army) : nullptr;
        if (leader) player.heroTokens[leader->id] = leader->needToken;
    }
    for (const data::Campaign& campaign : tables.campaignIndexTable) {
        if (!campaign.isMainLine) continue;
        player.extend.lastCampaign = campaign.campaignId;
        if (unfinished.contains(campaign.campaignId)) break;
    }
}

/// Fills the first formation with the chosen hero and the latest ones unlocked.
void grantHeroes(World& world, Player& player, int firstType) {
    const data::Tables& tables = world.tables();
    std::vector<int> types;
    for (const auto& [type, tokens] : player.heroTokens) {
        if (type != firstType) types.push_back(type);
    }
    types.push_back(firstType);
    std::ranges::reverse(types);
    const int key = Player::kFirstFormation;
    const std::vector<int>& places = tables.techLevel(key, player.researchLevel(key))->site;
    for (std::size_t i = 0; i < std::min(types.size(), places.size()); ++i) {
        const data::HeroType* type = tables.herosAvator.find(types[i]);
        if (!type) throw std::invalid_argument("no such hero type");
        Hero& hero = addHero(world, player, *type);
        hero.level = std::max(1, player.level() - 2);
        if (const int* threshold = tables.heroExp.find(hero.level)) hero.exp = *threshold / 3;
        player.formations[key][places[i] - 1] = hero.id;
    }
}

/// Every hero wears the best ordinary gear of its level in every slot.
void grantGear(World& world, Player& player) {
    const int level = player.heroes.front().level;
    std::map<int, const data::GearType*> bestBySlot;
    for (const data::GearType& type : world.tables().gearTypes) {
        if (type.needLevel > level || type.color > kBestStartingQuality) continue;
        if (!world.tables().emporiums.find(type.id)) bestBySlot[type.type] = &type;
    }
    for (const Hero& hero : player.heroes) {
        for (const auto& [slot, type] : bestBySlot) {
            Gear& gear = addGear(world, player, *type);
            gear.heroId = hero.id;
            setGearLevel(world.tables(), gear, level / 2);
        }
    }
}

}  // namespace

void raiseCity(const data::Tables& tables, Player& player, int level) {
    setBuildingLevel(tables, player, data::BUILDING_CITYHALL, level);
    for (const data::BuildingType& type : tables.buildingTypes) {
        // The houses lag behind, so that there is something to build.
        const int reached = type.id >= data::kFirstHouse ? (level + 1) / 2 : level;
        if (player.buildingLevel(type.id) > 0) setBuildingLevel(tables, player, type.id, reached);
    }
}

void setUpPlayer(World& world, Player& player, int userId, const Character& character) {
    const data::Tables& tables = world.tables();
    player.isSimulated = character.isSimulated;
    player.user = {.id = userId,
                   .name = character.name,
                   .shape = character.shape,
                   .currSilver = kStartingSilver,
                   .goldCoin = kStartingGold,
                   .exploit = kStartingExploit};
    player.extend.userId = userId;
    moveToCity(world, player, homeCity(tables, character));

    // A push cannot add a row, so every kind is there from the start.
    for (int slot = 0; slot < kStartingBuildSlots; ++slot) player.addCooldown(data::COOLDOWN_BUILD);
    for (int kind = data::COOLDOWN_LEVY; kind <= data::COOLDOWN_KING_REWARD; ++kind) player.addCooldown(kind);

    raiseCity(tables, player, character.level);
    grantResearch(tables, player);
    grantVictories(tables, player);
    grantHeroes(world, player, character.heroId);
    player.user.avator = kAvatorBase + tables.herosAvator.find(character.heroId)->vator;
    if (character.level == 1) return;
    grantMeans(tables, player);
    grantGear(world, player);
}

Character simulatedCharacter(World& world, int number, int level, int countryId) {
    std::string name =
        fmt::format("{}{}", kNameHeads[number % kNameHeads.size()], kNameTails[number % kNameTails.size()]);
    while (world.findPlayer(name)) name += std::to_string(world.random().between(1, 9));
    return {.name = name,
            .level = level,
            .heroId = world.random().between(1, data::kStartingHeroes),
            .shape = world.random().between(1, kCityShapes),
            .countryId = countryId,
            .isSimulated = true};
}

void addFirstSimulatedPlayers(World& world) {
    for (const int level : kNeutralLevels) world.addSimulatedPlayer(level, 0);
    for (const int level : kCountryLevels) {
        for (int country = 1; country <= kCountries; ++country) {
            world.addSimulatedPlayer(level + world.random().between(0, 1), country);
        }
    }
    // So that no two stand level in the rankings.
    for (Player* player : world.simulatedPlayers()) {
        addRepute(world.tables(), *player, world.random().between(0, 10 * player->level()));
    }
}

}  // namespace kingdoms::standin
