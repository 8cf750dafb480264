/*
 * Loads the campaigns and their armies from two JSON files, then adds the quality captions and the
 * guide's questions from the loaded texts. The `Army` methods derive a portrait and a caption from
 * the stored numbers on each call.
 */
#include "data/campaigns.h"

#include <fmt/core.h>

#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

// The texts must hold a question and an answer for each number from 1 to this.
constexpr int kGuideEntries = 5;

Army army(const Row& row) {
    // `maxNumber` may stay empty, in which case `memberLimit` gives 8. `status` is not set here,
    // because the campaign map writes it.
    return {.army_id = row.integer("army_id"),
            .name = row.text("name"),
            .position = row.integer("position"),
            .campaignId = row.integer("campaignId"),
            .avator = row.integer("avator"),
            .type = row.integer("type"),
            .quality = row.integer("quality"),
            .level = row.integer("level"),
            .exploit = row.integer("exploit"),
            .fallEquipId = row.integer("fallEquipId"),
            .maxNumber = row.optionalInteger("maxNumber")};
}

}  // namespace

std::optional<int> Army::leaderVator() const {
    // Values from 10000 to 19999 mark a nameless leader. For others the last three digits are the
    // portrait number, so both 15 and 20015 give 15.
    if (avator / 10000 == 1) return std::nullopt;
    return avator % 1000;
}

std::string Army::portrait() const {
    const auto vator = leaderVator();
    // Pictures of nameless leaders count from 1 but their numbers from 0: 10004 shows
    // `heros1_5.jpg`.
    return vator ? heroPortrait(*vator) : fmt::format("image/hero/heros/heros1_{}.jpg", avator % 1000 + 1);
}

std::string Army::nameWithLevel() const {
    return fmt::format("{}   Lv.{}", name, level);
}

void loadCampaigns(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "campaigns.json")) {
        const int id = row.integer("campaignId");
        // The index numbers its campaigns by their place in the list.
        const int position = static_cast<int>(tables.campaignIndexTable.size()) + 1;
        // The table's size before the row is added gives the expected id, so the third row must
        // have id 3. A gap or a swapped pair in the file is refused, and the table must be empty
        // when loading starts.
        if (id != position)
            row.fail(fmt::format("\"campaignId\" must be {}, its place in the list", position));
        row.addTo(tables.campaignIndexTable, id,
                  {.campaignId = id,
                   .name = row.text("name"),
                   .x = row.integer("x"),
                   .y = row.integer("y"),
                   .isMainLine = row.truth("isMainLine"),
                   .page = row.integer("page"),
                   .mapType = row.integer("mapType"),
                   .avator = row.integer("avator")});
    }
    for (const Row& row : readRows(folder / "armies.json")) {
        row.addTo(tables.battleArmyTable, row.integer("army_id"), army(row));
    }
    // These keys start at 1 while `Army::quality` starts at 0, so quality 0 belongs to key 1.
    tables.armyQuality.add(1, requiredText(tables, "battle_army_quality_normal"));
    tables.armyQuality.add(2, requiredText(tables, "battle_army_quality_master"));
    tables.armyQuality.add(3, requiredText(tables, "battle_army_quality_skipper"));
    for (int n = 1; n <= kGuideEntries; ++n) {
        tables.battleGuideTable.add(
            n, {requiredText(tables, "battle_guide_q", n), requiredText(tables, "battle_guide_a", n)});
    }
}

}  // namespace kingdoms::data
