#pragma once

#include <string_view>

namespace kingdoms::data {

// Views whose position is saved.
inline constexpr int SCENE_BATTLEFIELD = 1;
inline constexpr int SCENE_MAIN = 2;
inline constexpr int SCENE_WORLD = 3;

/// Player positions in one zone of a city area.
inline constexpr int AREA_POSITION_NUM = 16;

// Keys of `buildingTypes`; the barrack has no row.
inline constexpr int BUILDING_CITYHALL = 100;
inline constexpr int BUILDING_TRIALS_I = 101;
inline constexpr int BUILDING_TRIALS_II = 102;
inline constexpr int BUILDING_ACADEMY = 103;
inline constexpr int BUILDING_ARMORY = 104;
inline constexpr int BUILDING_BARRACK = 106;
inline constexpr int BUILDING_TRADE_OFFICE = 107;
inline constexpr int BUILDING_CUSTOM_HOUSE = 108;
inline constexpr int BUILDING_MINT = 109;
inline constexpr int BUILDING_TAX_OFFICE = 110;
inline constexpr int BUILDING_TREASURY = 112;
inline constexpr int kFirstHouse = 114;
inline constexpr int kLastHouse = 123;

// The list that a gear item comes from.
inline constexpr int GEAR_CATEGORY_GEAR = 1;
inline constexpr int GEAR_CATEGORY_ARMORY = 2;
inline constexpr int GEAR_CATEGORY_EMPORIUM = 3;

// Cooldown kinds. The server's rows carry them as text.
inline constexpr int COOLDOWN_BUILD = 1;
inline constexpr int COOLDOWN_LEVY = 2;
inline constexpr int COOLDOWN_DONATE = 3;
inline constexpr int COOLDOWN_RESEARCH = 4;
inline constexpr int COOLDOWN_LEGACY = 5;
inline constexpr int COOLDOWN_ENCHANT = 6;
inline constexpr int COOLDOWN_APPOINT = 7;
inline constexpr int COOLDOWN_BUY = 8;
inline constexpr int COOLDOWN_MIGRATE = 9;
inline constexpr int COOLDOWN_INVEST = 10;
inline constexpr int COOLDOWN_ORDER = 11;
inline constexpr int COOLDOWN_COMPULSORYSOLDIER = 12;
inline constexpr int COOLDOWN_FARM_REAP = 13;
inline constexpr int COOLDOWN_FARM_INSPIRE = 14;
inline constexpr int COOLDOWN_AREA_INSPIRE = 15;
inline constexpr int COOLDOWN_SILVER_INSPIRE = 16;
inline constexpr int COOLDOWN_EMPORIUM_BUY = 17;
inline constexpr int COOLDOWN_KING_REWARD = 18;

/// The highest level of a player and of a building.
inline constexpr int kMaxLevel = 100;

/// A new player chooses among the hero types 1 to this.
inline constexpr int kStartingHeroes = 5;

/// The gold-priced actions: the `id` of a price row.
namespace staticInfo {
inline constexpr int ID_BUY_BUILDTEAM = 1;
inline constexpr int ID_BUY_TRAINING = 2;
inline constexpr int ID_BUY_MOBILITY = 3;
inline constexpr int ID_FINISH_CD = 4;
inline constexpr int ID_ENFORCE_LEVY = 5;
inline constexpr int ID_FORCE_ATTACK = 6;
inline constexpr int ID_ENCHANT_PROTECT = 7;
inline constexpr int ID_REFRESH_POINT = 8;
inline constexpr int ID_ADV_TRAINING = 9;
inline constexpr int ID_LEGACY = 10;
inline constexpr int ID_END_TRAINING = 11;
inline constexpr int ID_UPGRADE_BADGE = 12;
inline constexpr int ID_APPLY_PROTECT = 13;
inline constexpr int ID_FORCE_CARAVAN = 14;
inline constexpr int ID_EXPAND_WAREHOUSE = 15;
inline constexpr int ID_REFRESH_DAILYTASK = 16;
inline constexpr int ID_FINISH_DAILYTASK = 17;
inline constexpr int ID_WORLD_CHAT = 18;
inline constexpr int ID_AREA_INSPIRE = 19;
inline constexpr int ID_FARM_INSPIRE = 20;
inline constexpr int ID_SILVERWAR_INSPIRE = 21;
inline constexpr int ID_GET_NPC = 22;
inline constexpr int ID_VIEW_AROUND = 23;
inline constexpr int ID_BUY_EMPORIUM = 24;
inline constexpr int ID_ENCHANT = 25;
inline constexpr int ID_BUY_TURNTABLE = 26;
inline constexpr int ID_BUY_MONTHLY = 27;
inline constexpr int ID_BUY_CITY_AVATAR = 28;
inline constexpr int ID_REFRESH_COUNTRY_WAR_TASK = 29;
inline constexpr int ID_BUY_ACTION_FORCE = 30;
inline constexpr int ID_DIG_FINE_MINE = 31;
}  // namespace staticInfo

/// The guide markers of `processINfo`, by name.
namespace marker {
inline constexpr std::string_view kLevel3 = "level3";
inline constexpr std::string_view kLevel21 = "level21";
inline constexpr std::string_view kLevel5 = "level5";
inline constexpr std::string_view kJbzb = "jbzb";    // army 109 is beaten
inline constexpr std::string_view kZjbu1 = "zjbu1";  // army 110 is beaten
inline constexpr std::string_view kLevel9 = "level9";
inline constexpr std::string_view kJbzj = "jbzj";  // army 120 is beaten
inline constexpr std::string_view kLevel10 = "level10";
inline constexpr std::string_view kLevel11 = "level11";
inline constexpr std::string_view kScz = "scz";        // army 210 is beaten
inline constexpr std::string_view kJbdz = "jbdz";      // army 229 is beaten
inline constexpr std::string_view kMove20 = "move20";  // moved to a city of user level 30
inline constexpr std::string_view kSilver = "silver";
inline constexpr std::string_view kWorld = "world";
inline constexpr std::string_view kLevel25 = "level25";
inline constexpr std::string_view kLevel30 = "level30";
inline constexpr std::string_view kMove40 = "move40";
inline constexpr std::string_view kConquer = "conquer";
inline constexpr std::string_view kLevel35 = "level35";
inline constexpr std::string_view kMove60 = "move60";
inline constexpr std::string_view kLevel41 = "level41";
inline constexpr std::string_view kLevel45 = "level45";
inline constexpr std::string_view kLevel51 = "level51";
inline constexpr std::string_view kMove10 = "move10";  // moved to a city of user level 20
inline constexpr std::string_view kRepute4000 = "repute4000";
inline constexpr std::string_view kRepute38000 = "repute38000";
inline constexpr std::string_view kRepute470000 = "repute470000";
inline constexpr std::string_view kRepute500000 = "repute500000";
inline constexpr std::string_view kConquer2 = "conquer2";
}  // namespace marker

}  // namespace kingdoms::data
