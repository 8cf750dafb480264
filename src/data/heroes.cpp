/*
 * Loads hero types and the names of skills and soldiers from JSON, and computes the experience
 * thresholds and training modes from short lists in the code. It also maps a portrait number to
 * its picture and a skill id to its kind, caption key and icon.
 */
#include "data/heroes.h"

#include <fmt/core.h>

#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

// Serves both skills and soldiers, as either file needs just an `id` and a `name` in each row.
Table<std::string> readNames(const std::filesystem::path& file) {
    Table<std::string> names;
    for (const Row& row : readRows(file)) row.addTo(names, row.integer("id"), row.text("name"));
    return names;
}

Table<int> experienceThresholds() {
    struct Stretch {
        int lastLevel;
        int step;
    };
    // Each stretch says how much every level up to `lastLevel` adds to the total. The stretches
    // must stand in rising order, because `level` runs on from one to the next.
    constexpr Stretch kStretches[] = {{2, 45},    {3, 135},   {5, 270},   {6, 180},    {15, 900},
                                      {57, 1800}, {59, 2700}, {79, 9000}, {93, 27000}, {101, 36000}};
    Table<int> thresholds;
    int level = 2;
    int experience = 0;
    // Stores running totals, not the steps: level 2 gets 45, level 3 gets 180, level 4 gets 450
    // and level 5 gets 720. The last entry is for level 101, one past `kMaxLevel`.
    for (const Stretch& stretch : kStretches) {
        while (level <= stretch.lastLevel) thresholds.add(level++, experience += stretch.step);
    }
    return thresholds;
}

Table<TrainMode> trainingModes() {
    Table<TrainMode> modes;
    // One counter runs through both loops, so lengths get modes 2 to 5 and speeds 6 to 11. Adding
    // a length would shift the mode of every speed.
    int mode = 2;
    for (const auto& [hours, gold] : {std::pair{2, 0}, {8, 0}, {24, 5}, {72, 50}}) {
        modes.add(mode, {.mode = mode, .gold = gold, .type = "0", .hours = hours});
        ++mode;
    }
    // For a speed `hours` stays 0, as `percent` does for a length. 150 % becomes mode 8 for 5
    // gold.
    for (const auto& [percent, gold] :
         {std::pair{100, 0}, {120, 2}, {150, 5}, {200, 10}, {250, 30}, {300, 80}}) {
        modes.add(mode,
                  {.mode = mode, .gold = gold, .type = fmt::format("'{}%'", percent), .percent = percent});
        ++mode;
    }
    return modes;
}

}  // namespace

std::string heroPortrait(int vator) {
    return fmt::format("image/hero/heros/heros2_{}.jpg", vator);
}

std::optional<SkillLook> skillLook(int skillId) {
    // Each test relies on those before it, and the upper bounds are inclusive: 2000 is still
    // normal, 3000 still tactics and 4000 still magic.
    if (skillId < 1000 || skillId > 4000) return std::nullopt;
    if (skillId <= 2000) return SkillLook{SkillKind::Normal, "hero_skill_normal", 18};
    if (skillId <= 3000) return SkillLook{SkillKind::Tactics, "hero_skill_tactics", 16};
    // The aid skills lie scattered among the magic ids, so they must be picked out before the rest
    // falls through to magic.
    if (skillId == 3001 || skillId == 3010 || skillId == 3018)
        return SkillLook{SkillKind::Aid, "hero_skill_aid", 88};
    return SkillLook{SkillKind::Magic, "hero_skill_magic", 19};
}

void loadHeroes(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "heroes.json")) {
        const int id = row.integer("id");
        row.addTo(tables.herosAvator, id,
                  {.id = id,
                   .name = row.text("name"),
                   .vator = row.integer("vator"),
                   .sex = row.integer("sex"),
                   .country = row.integer("country"),
                   .repute = row.integer("repute"),
                   .price = row.integer("price"),
                   .unitcount = row.integer("unitcount"),
                   .unitgrowth = row.integer("unitgrowth"),
                   .leadership = row.integer("leadership"),
                   .tactics = row.integer("tactics"),
                   .magic = row.integer("magic"),
                   .soliderId = row.integer("soliderId"),
                   .skillId = row.integer("skillId"),
                   .needToken = row.integer("needToken"),
                   .desc = row.text("desc")});
    }
    tables.skillInfo = readNames(folder / "skills.json");
    tables.soldierInfo = readNames(folder / "soldiers.json");
    // This table and the next don't depend on the folder.
    tables.heroExp = experienceThresholds();
    tables.trainModel = trainingModes();
}

}  // namespace kingdoms::data
