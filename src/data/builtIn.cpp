/*
 * Fills the tables whose numbers are written in the code instead of being read from a data file.
 * `loadBuiltIn` assigns the plain number tables whole and adds the others row by row. Captions are
 * fetched from `tables` through `requiredText`, so the texts have to be loaded before it runs. In
 * most of these lists an entry's place decides its key, so reordering one changes what a key
 * means.
 */
#include "data/builtIn.h"

#include <fmt/core.h>

#include <initializer_list>

#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

/// A table whose keys count up from `firstKey`.
template <class Row>
Table<Row> numbered(int firstKey, std::initializer_list<Row> rows) {
    Table<Row> table;
    // `firstKey` is a copy and serves as the counter: starting at 3, the second row gets key 4.
    for (const Row& row : rows) table.add(firstKey++, row);
    return table;
}

std::vector<PriceRow> defaultPrices() {
    using namespace staticInfo;
    std::vector<PriceRow> rows;
    // Numbers the prices of one call consecutively from `firstNumber`, so a gap in the numbers
    // needs a further call. Rows are taken by position, so the order of the calls and of the
    // prices within them matters.
    const auto add = [&rows](int action, int firstNumber, std::initializer_list<int> prices) {
        for (const double price : prices) rows.push_back({action, firstNumber++, price});
    };
    add(ID_BUY_BUILDTEAM, 3, {100, 200, 500, 1000, 2000, 5000});
    add(ID_BUY_TRAINING, 2, {50, 100, 200, 500, 1000, 2000, 5000});
    add(ID_BUY_MOBILITY, 0, {200, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37});
    // Continues the call above, whose eleven prices took the numbers 0 to 10; these fifteen take
    // 11 to 25.
    add(ID_BUY_MOBILITY, 11, {40, 40, 40, 40, 40, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80});
    add(ID_BUY_TURNTABLE, 0, {10});
    add(ID_LEGACY, 0, {4});
    add(ID_END_TRAINING, 0, {1});
    add(ID_APPLY_PROTECT, 2, {100, 400});
    add(ID_FORCE_CARAVAN, 0, {10});
    add(ID_EXPAND_WAREHOUSE, 0, {100});
    // Starts at 5, so this action has a row 0 and rows 5 to 11, but none from 1 to 4.
    add(ID_EXPAND_WAREHOUSE, 5, {5, 5, 10, 10, 10, 20, 50});
    add(ID_REFRESH_DAILYTASK, 0, {10});
    add(ID_FINISH_DAILYTASK, 0, {10});
    add(ID_WORLD_CHAT, 0, {2});
    add(ID_AREA_INSPIRE, 0, {10});
    add(ID_FARM_INSPIRE, 0, {10});
    add(ID_SILVERWAR_INSPIRE, 0, {2});
    add(ID_GET_NPC, 1, {2, 4, 6, 8, 10, 12, 14});
    add(ID_VIEW_AROUND, 0, {10});
    add(ID_REFRESH_COUNTRY_WAR_TASK, 0, {10});
    add(ID_DIG_FINE_MINE, 0, {10});
    // These numbers are 80 and 120 apart, so each price needs its own call.
    add(ID_BUY_ACTION_FORCE, 100, {10});
    add(ID_BUY_ACTION_FORCE, 180, {15});
    add(ID_BUY_ACTION_FORCE, 300, {20});
    return rows;
}

void addQualities(Tables& tables) {
    constexpr Color kColors[] = {{255, 255, 255}, {165, 255, 165}, {165, 186, 255},
                                 {234, 165, 255}, {255, 214, 165}, {255, 165, 165}};
    // The place in `kColors` is the quality: the first colour gets id 1 and the last id 6.
    for (int id = 1; const Color color : kColors) {
        // Two padded hex digits for each channel keep the length fixed: {165, 186, 255} becomes
        // "#a5baff".
        const std::string html = fmt::format("#{:02x}{:02x}{:02x}", color.red, color.green, color.blue);
        tables.gearColorTypes.add(id, {id, requiredText(tables, "gearColorTypes", id), color, html});
        ++id;
    }
}

void addMarkers(Tables& tables) {
    using namespace marker;
    // The place in this list is the marker's key, counted from 1: `kLevel3` is 1 and `kConquer2`
    // is 29. A new marker belongs at the end, as inserting one earlier would renumber those after
    // it.
    constexpr std::string_view kInOrder[] = {
        kLevel3,     kLevel21,     kLevel5,       kJbzb,         kZjbu1,   kLevel9,  kJbzj,    kLevel10,
        kLevel11,    kScz,         kJbdz,         kMove20,       kSilver,  kWorld,   kLevel25, kLevel30,
        kMove40,     kConquer,     kLevel35,      kMove60,       kLevel41, kLevel45, kLevel51, kMove10,
        kRepute4000, kRepute38000, kRepute470000, kRepute500000, kConquer2};
    for (int index = 1; const std::string_view name : kInOrder)
        tables.processINfo.add(index++, std::string(name));
}

void addScouts(Tables& tables) {
    constexpr int kCosts[] = {8000, 11000, 25000, 40000, 10000, 18000, 30000, 60000};
    constexpr int kLevels = 4;
    constexpr int kFirstId = 301;
    // The costs are four levels for the horse, then four for the cloak. For i = 5 the type is 3 +
    // 5 / 4 = 4, the level 1 + 5 % 4 = 2, the id 306, the cost 18000 and the key 402.
    for (int i = 0; i < std::ssize(kCosts); ++i) {
        const int type = gearSlot::kHorse + i / kLevels;
        const int level = 1 + i % kLevels;
        const std::string& name = requiredText(tables, "scouts", i + 1);
        // The one text serves as both name and description.
        tables.scouts.add(Scout::key(type, level), {kFirstId + i, name, name, type, level, kCosts[i]});
    }
}

}  // namespace

void loadBuiltIn(Tables& tables) {
    // Assignment drops any prices already held, so this must not run after other prices were
    // stored.
    tables.consume_statics = defaultPrices();
    tables.trainNum = numbered(1, {50, 100, 200, 500, 500, 2000, 5000});
    // Uses the same numbers, 3 to 8, and the same prices as the `ID_BUY_BUILDTEAM` rows.
    tables.buildQueueCost = numbered(3, {100, 200, 500, 1000, 2000, 5000});
    // The row type is spelled out because it can't be deduced from nested braces. The keys 1 to 16
    // are the slot numbers.
    tables.silverTypes = numbered<SilverType>(1, {{5, 396, 255},
                                                  {4, 536, 255},
                                                  {4, 416, 395},
                                                  {3, 287, 395},
                                                  {3, 267, 255},
                                                  {2, 267, 130},
                                                  {2, 396, 130},
                                                  {2, 526, 130},
                                                  {2, 664, 255},
                                                  {2, 546, 385},
                                                  {1, 664, 130},
                                                  {1, 804, 255},
                                                  {1, 670, 395},
                                                  {1, 102, 385},
                                                  {1, 142, 255},
                                                  {1, 142, 130}});
    addQualities(tables);
    addMarkers(tables);
    addScouts(tables);
    for (int id = 1; id <= 4; ++id) {
        tables.seasons.add(id,
                           {requiredText(tables, "seasons", id), requiredText(tables, "seasonsDesc", id)});
        tables.mineWarOrders.add(id, {id, requiredText(tables, "mineWarOrders", id)});
    }
    // Each starting hero type needs its own text, so raising `kStartingHeroes` calls for another
    // `guibieReport` entry.
    for (int hero = 1; hero <= kStartingHeroes; ++hero) {
        tables.report.add(hero, requiredText(tables, "guibieReport", hero));
    }
}

}  // namespace kingdoms::data
