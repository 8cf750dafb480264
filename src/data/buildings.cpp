/*
 * Reads the building types from `buildings.json` and works out what raising each of them costs at
 * every level. All buildings share one curve of silver and minutes, which `upgrade` scales by the
 * row's `costPercent`; that percentage itself is not kept in the tables.
 */
#include "data/buildings.h"

#include <algorithm>
#include <array>

#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

constexpr std::array kHallCosts{100,  100,  120,  160,  200,  240,  280,  320,  360,  400,
                                440,  480,  560,  560,  800,  1000, 1200, 1400, 1600, 1800,
                                2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400, 3600, 3800};
constexpr std::array kHallMinutes{5,  11, 17, 23, 29, 35, 40, 46, 52, 58,  61,  64,  67,  70,  72,
                                  75, 78, 81, 84, 87, 90, 93, 96, 99, 102, 105, 107, 110, 113, 116};

/// Every building follows the city hall's curve at its own percentage. Past the listed levels, time grows
/// evenly and cost ever faster.
BuildingUpgrade upgrade(int typeId, int level, int percent) {
    // `level` must be at least 1, or the index `listed - 1` falls below zero. Level 32 gives
    // `listed` 30 and `beyond` 2, so 3800 + 400 + 40 = 4240 silver and 116 + 6 = 122 minutes
    // before the percentage.
    const int listed = std::min<int>(level, kHallCosts.size());
    const int beyond = level - listed;
    const int cost = kHallCosts[listed - 1] + 200 * beyond + 10 * beyond * beyond;
    const int minutes = kHallMinutes[listed - 1] + 3 * beyond;
    // Both divisions round down. At 10 %, level 1 would take 5 * 10 / 100 = 0 minutes, hence the
    // minimum of 1; the cost has no minimum.
    return {typeId, level, cost * percent / 100, std::max(1, minutes * percent / 100)};
}

}  // namespace

void loadBuildings(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "buildings.json")) {
        const int id = row.integer("id");
        row.addTo(tables.buildingTypes, id,
                  {.id = id,
                   .name = row.text("name"),
                   .needLevel = row.integer("needLevel"),
                   .desc = row.text("desc"),
                   .x = row.decimal("x"),
                   .y = row.decimal("y")});
        const int percent = row.integer("costPercent");
        // A row describes the step to the next level, so the last one is for level 99.
        for (int level = 1; level < kMaxLevel; ++level) {
            tables.buildingUpgrades.add(BuildingUpgrade::key(id, level), upgrade(id, level, percent));
        }
    }
}

}  // namespace kingdoms::data
