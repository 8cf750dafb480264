#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/GuideStep.h"
#include "data/Table.h"
#include "data/TextTable.h"
#include "data/buildings.h"
#include "data/builtIn.h"
#include "data/campaigns.h"
#include "data/constants.h"
#include "data/gear.h"
#include "data/heroes.h"
#include "data/ranks.h"
#include "data/research.h"
#include "data/tasks.h"
#include "data/world.h"

namespace kingdoms::data {

/// All static game data. Screens write the marked fields of `emporiums`, `mineMap`, `battleArmyTable` and
/// `dailyTaskTable`, so each client holds a copy of its own; everything else is only read.
struct Tables {
    /// Reads "data/" and "text/" of the assets folder. Throws `StartupError`, naming the file and the row.
    static Tables load(const std::filesystem::path& assets);

    TextTable texts;

    std::vector<PriceRow> consume_statics;  ///< the default gold prices
    Table<int> trainNum;                    ///< gold for one more training slot, by the slots held
    Table<int> buildQueueCost;              ///< gold for a build slot, by its number
    Table<GearColorType> gearColorTypes;
    Table<std::string> processINfo;  ///< the guide markers, 1 to 29
    Table<SilverType> silverTypes;   ///< by position, 1 to 16
    Table<Scout> scouts;             ///< by `Scout::key`
    Table<Season> seasons;           ///< 1 to 4
    Table<MineWarOrder> mineWarOrders;
    Table<std::string> report;  ///< the tutorial battle of hero 1 to 5, as JSON text

    Table<BuildingType> buildingTypes;
    Table<BuildingUpgrade> buildingUpgrades;  ///< by `BuildingUpgrade::key`; the highest level has no row

    Table<HeroType> herosAvator;
    Table<int> heroExp;  ///< the experience to pass to reach a level, 2 to 101
    Table<std::string> skillInfo;
    Table<std::string> soldierInfo;
    Table<TrainMode> trainModel;

    Table<GearType> gearTypes;
    Table<Strengthening> strengthenInfo;  ///< by `Strengthening::key`
    Table<EmporiumItem> emporiums;        ///< in the file's order, which is free; the shop sorts by id

    Table<Tech> techInfo;
    Table<Table<TechLevel>> techRequires;  ///< by research key, then by level

    Table<WorldCity> worldCitys;
    Table<Country> countrys;
    Table<AreaType> areaTypes;      ///< by position, 1 to 16
    Table<HatredType> hatredTypes;  ///< by enmity level + 1
    Table<MineCell> mineMap;

    Table<Campaign> campaignIndexTable;
    Table<Army> battleArmyTable;     ///< each campaign's armies in the order they are fought
    Table<std::string> armyQuality;  ///< by `Army::quality` + 1
    Table<BattleGuideEntry> battleGuideTable;

    Table<MainTask> mainTaskTable;  ///< in the order they are given
    Table<DailyTask> dailyTaskTable;
    Table<Event> eventTable;

    Table<AlliancePost> allianceOfficiaInfo;
    ModelAllianceTech modelAllianceTech;
    ModelNobility modelNobility;

    Table<GuideSequence> guideINfo;

    // Look-ups by two keys. Each gives null when there is no such row.
    const BuildingUpgrade* buildingUpgrade(int typeId, int level) const;
    const Strengthening* strengthening(int type, int color) const;
    const TechLevel* techLevel(int key, int level) const;
    const Scout* scout(int type, int level) const;

    /// The marker with which one screen of the tutorial asks the main city for that guide sequence.
    std::string guideMarker(int sequence) const;
};

}  // namespace kingdoms::data
