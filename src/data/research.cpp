/*
 * Loads each research row and derives from it a table of what every level requires. Formations
 * take their prices and times from fixed lists and open places as they rise, whereas technologies
 * use formulas. Both scale the price by the row's `costPercent`, and the result is stored under
 * the key of the technology.
 */
#include "data/research.h"

#include <array>

#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

constexpr std::array kFormationExploit{65,   130,  195,  260,  494,  598,  845,  988,  1742,  1937,
                                       3003, 3276, 4394, 4732, 6123, 6526, 8268, 8749, 10660, 13000};
// Only the length of the price list is compared with `maxLevel`, so this one must never be the
// shorter.
constexpr std::array kFormationMinutes{8,  24, 36,  49,  61,  74,  76,  79,  84,  88,
                                       89, 95, 102, 102, 102, 102, 127, 127, 152, 152};
/// The level at which each of a formation's "places" opens.
constexpr std::array kPlaceLevels{1, 1, 2, 5, 10};

Table<TechLevel> formationLevels(const Tech& tech, const Row& row) {
    const std::vector<int> places = row.integers("places");
    if (places.size() != kPlaceLevels.size()) row.fail("a formation has five \"places\"");
    if (tech.maxLevel > std::ssize(kFormationExploit)) row.fail("\"maxLevel\" is too high for a formation");
    const int percent = row.integer("costPercent");
    Table<TechLevel> levels;
    for (int level = 1; level <= tech.maxLevel; ++level) {
        // Level 1 opens two places, level 2 three, level 5 four and level 10 all five.
        const auto open = std::ranges::count_if(kPlaceLevels, [&](int needed) { return needed <= level; });
        std::vector<int> site(places.begin(), places.begin() + open);
        // Sorting must come after the cut, since the order in the file decides which places open
        // first.
        std::ranges::sort(site);
        levels.add(level, {kFormationExploit[level - 1] * percent / 100, kFormationMinutes[level - 1], site});
    }
    return levels;
}

/// A technology's price and time follow the academy level that each of its levels needs.
Table<TechLevel> technologyLevels(const Tech& tech, const Row& row) {
    const int percent = row.integer("costPercent");
    Table<TechLevel> levels;
    for (int level = 1; level <= tech.maxLevel; ++level) {
        // Level 2 with an `upLevel` of 5 needs academy level 10: the price is 10 + 40 + 50 = 100
        // before the percentage, and the time is 2 + 15 = 17.
        const int academy = level * tech.upLevel;
        const int exploit = 10 + 4 * academy + academy * academy / 2;
        levels.add(level, {.exploit = exploit * percent / 100, .time = 2 + academy * 3 / 2});
    }
    return levels;
}

}  // namespace

void loadResearch(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "research.json")) {
        const Tech tech{.key = row.integer("key"),
                        .id = row.integer("id"),
                        .name = row.text("name"),
                        .type = row.integer("type"),
                        .effectType = row.integer("effectType"),
                        .needLevel = row.integer("needLevel"),
                        .upLevel = row.integer("upLevel"),
                        .maxLevel = row.integer("maxLevel"),
                        .desc = row.text("desc")};
        row.addTo(tables.techInfo, tech.key, tech);
        const bool isFormation = tech.type == Tech::kFormation;
        // Without this check an unknown type would be treated as a technology below.
        if (!isFormation && tech.type != Tech::kTechnology) row.fail("\"type\" is no kind of research");
        tables.techRequires.add(tech.key,
                                isFormation ? formationLevels(tech, row) : technologyLevels(tech, row));
    }
}

}  // namespace kingdoms::data
