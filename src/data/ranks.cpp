/*
 * Fills the tables of alliance posts, alliance technologies and nobility ranks at startup. Posts
 * are copied as they stand, while the levels of a technology are computed from its id. Nobility
 * rows are first collected and sorted, then added one by one, so that each can be checked against
 * the rank before it.
 */
#include "data/ranks.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

/// Each later technology costs a tenth more than the first.
AllianceTechLevel techLevel(int typeId, int level) {
    // Type 2 at level 3 costs 8000 + 12137 * 2 = 32274, then 32274 * 11 / 10 = 35501, rounded
    // down. Multiplying before dividing keeps the tenths.
    const int contribution = 8000 + 12137 * (level - 1);
    return {typeId, level, contribution * (9 + typeId) / 10, level + 1};
}

Nobility nobility(const Row& row) {
    return {.id = row.integer("id"),
            .name = row.text("name"),
            .repute = row.integer("repute"),
            .salary = row.integer("salary"),
            .maxHero = row.integer("maxHero"),
            .maxInferior = row.integer("maxInferior"),
            .maxInFarm = row.integer("maxInFarm"),
            .maxMine = row.integer("maxMine"),
            .attackBoost = row.integer("attackBoost"),
            .defenceBoost = row.integer("defenceBoost"),
            .desc = row.text("desc"),
            .icon = row.integer("icon")};
}

}  // namespace

const Nobility& ModelNobility::next(const Nobility& rank) const {
    // A missing id above is taken as the end of the ranks, which holds because loading refuses
    // gaps.
    const Nobility* above = nobilitys.find(rank.id + 1);
    return above ? *above : rank;
}

void loadRanks(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "alliancePosts.json")) {
        const int id = row.integer("id");
        row.addTo(tables.allianceOfficiaInfo, id,
                  {.id = id,
                   .name = row.text("name"),
                   .needDes = row.text("needDes"),
                   .needRank = row.integer("needRank"),
                   .needContribution = row.integer("needContribution"),
                   .maxMember = row.integer("maxMember"),
                   .harvestNum = row.integer("harvestNum"),
                   .permit = row.text("permit")});
    }
    ModelAllianceTech& techs = tables.modelAllianceTech;
    for (const Row& row : readRows(folder / "allianceTechs.json")) {
        const int id = row.integer("id");
        row.addTo(techs.info, id, {id, row.text("name"), row.integer("needLevel"), row.text("desc")});
        for (int level = 1; level <= kMaxLevel; ++level) {
            // The key is the id times 1000 plus the level, so levels must stay below 1000 to keep
            // technologies apart.
            techs.upgradeInfo.add(AllianceTechLevel::key(id, level), techLevel(id, level));
        }
    }
    // The file is keyed by id, in any order. Ranks run from 1 without a gap, the first at no repute, each
    // later one harder to reach, so that every repute has a rank and the next rank is the one of the next id.
    std::vector<std::pair<Nobility, Row>> rows;
    // `std::move` is only a cast here: the rank is read from the row before the pair takes the row
    // over.
    for (Row& row : readRows(folder / "nobility.json")) rows.emplace_back(nobility(row), std::move(row));
    std::ranges::stable_sort(rows, {}, [](const auto& each) { return each.first.id; });
    Table<Nobility>& ranks = tables.modelNobility.nobilitys;
    for (const auto& [rank, row] : rows) {
        const Nobility* before = ranks.find(rank.id - 1);
        // The repute is copied before the table grows, so the checks below do not rely on the
        // pointer.
        const std::optional<int> reputeBefore = before ? std::optional(before->repute) : std::nullopt;
        row.addTo(ranks, rank.id, rank);
        // With the ids 1, 2 and 4, the third addition makes the size 3, which differs from 4, and
        // rank 3 is reported.
        if (rank.id != static_cast<int>(ranks.size()))
            row.fail(fmt::format("there is no rank {}", ranks.size()));
        if (!reputeBefore && rank.repute != 0) row.fail("\"repute\" of the first rank must be 0");
        if (reputeBefore && rank.repute <= *reputeBefore)
            row.fail("\"repute\" must be above that of the rank before");
    }
}

}  // namespace kingdoms::data
