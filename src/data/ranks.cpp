#include "data/ranks.h"

#include <fmt/core.h>

#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

/// Each later technology costs a tenth more than the first.
AllianceTechLevel techLevel(int typeId, int level) {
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
    const Nobility* above = nobilitys.find(rank.id + 1);
    return above ? *above : rank;
}

const Nobility& ModelNobility::forRepute(std::int64_t repute) const {
    // The loader leaves at least one rank, the first at no repute.
    const Nobility* reached = nobilitys.find(1);
    for (const Nobility& rank : nobilitys) {
        if (rank.repute <= repute) reached = &rank;
    }
    return *reached;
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
            techs.upgradeInfo.add(AllianceTechLevel::key(id, level), techLevel(id, level));
        }
    }
    // Ranks run from 1 without a gap, the first at no repute, each later one harder to reach, so that every
    // repute has a rank and the next rank is the one of the next id.
    Table<Nobility>& ranks = tables.modelNobility.nobilitys;
    for (const Row& row : readRows(folder / "nobility.json")) {
        const Nobility rank = nobility(row);
        const Nobility* before = ranks.find(rank.id - 1);
        if (rank.id != static_cast<int>(ranks.size()) + 1)
            row.fail(fmt::format("\"id\" must be {}", ranks.size() + 1));
        if (!before && rank.repute != 0) row.fail("\"repute\" of the first rank must be 0");
        if (before && rank.repute <= before->repute)
            row.fail("\"repute\" must be above that of the rank before");
        row.addTo(ranks, rank.id, rank);
    }
}

}  // namespace kingdoms::data
