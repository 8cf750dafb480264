/*
 * Fills the tables from the assets folder and answers look-ups that need more than a single key.
 * Loading runs in a fixed order: texts, built-in rows, then the data loaders. Afterwards the
 * look-ups give null or an empty string for what is absent, while requiredText treats a missing
 * text as a startup error.
 */
#include "data/Tables.h"

#include <fmt/core.h>

#include "base/StartupError.h"
#include "data/load/loaders.h"

namespace kingdoms::data {

Tables Tables::load(const std::filesystem::path& assets) {
    Tables tables;
    // Texts come first because requiredText can find nothing before they are in place.
    tables.texts = TextTable::load(assets / "text");
    loadBuiltIn(tables);
    // The list needs one element type, so a loader added here must have the same signature as the
    // others.
    for (const auto loader : {loadBuildings, loadHeroes, loadGear, loadResearch, loadWorld, loadCampaigns,
                              loadTasks, loadRanks, loadGuide}) {
        loader(tables, assets / "data");
    }
    return tables;
}

// A key made of two numbers can collide with another row's, so the rows found are checked.

const BuildingUpgrade* Tables::buildingUpgrade(int typeId, int level) const {
    const BuildingUpgrade* row = buildingUpgrades.find(BuildingUpgrade::key(typeId, level));
    // A row found under a colliding key with another level is treated as absent.
    return row && row->level == level ? row : nullptr;
}

const Strengthening* Tables::strengthening(int type, int color) const {
    const Strengthening* row = strengthenInfo.find(Strengthening::key(type, color));
    return row && row->color == color ? row : nullptr;
}

const Scout* Tables::scout(int type, int level) const {
    const Scout* row = scouts.find(Scout::key(type, level));
    return row && row->level == level ? row : nullptr;
}

const TechLevel* Tables::techLevel(int key, int level) const {
    // Two nested tables are searched in turn, so here the two numbers cannot collide.
    const Table<TechLevel>* levels = techRequires.find(key);
    return levels ? levels->find(level) : nullptr;
}

std::string Tables::guideMarker(int sequence) const {
    const GuideSequence* steps = guideINfo.find(sequence);
    // An unknown sequence, an empty one and a first step without a marker all give "".
    return steps && !steps->empty() ? steps->front().newbie.value_or("") : "";
}

const std::string& requiredText(const Tables& tables, std::string_view key) {
    const std::string* text = tables.texts.find(key);
    if (!text) throw StartupError(fmt::format("text/*.json: \"{}\" is missing", key));
    // The result refers to the text that was found rather than to a copy, so the tables must
    // outlive it.
    return *text;
}

const std::string& requiredText(const Tables& tables, std::string_view word, int row) {
    // The word "rank" with row 3 looks up "rank3".
    return requiredText(tables, fmt::format("{}{}", word, row));
}

}  // namespace kingdoms::data
