#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/Tables.h"

/// Each loader fills one area's tables from the files of the data folder, after the texts are loaded.
namespace kingdoms::data {

void loadBuiltIn(Tables& tables);
void loadBuildings(Tables& tables, const std::filesystem::path& folder);
void loadHeroes(Tables& tables, const std::filesystem::path& folder);
void loadGear(Tables& tables, const std::filesystem::path& folder);
void loadResearch(Tables& tables, const std::filesystem::path& folder);
void loadWorld(Tables& tables, const std::filesystem::path& folder);
void loadCampaigns(Tables& tables, const std::filesystem::path& folder);
void loadTasks(Tables& tables, const std::filesystem::path& folder);
void loadRanks(Tables& tables, const std::filesystem::path& folder);
void loadGuide(Tables& tables, const std::filesystem::path& folder);

/// A text that a table cannot do without. Throws `StartupError` when it is missing.
const std::string& requiredText(const Tables& tables, std::string_view key);
/// The same, for a key that is a word and a row number.
const std::string& requiredText(const Tables& tables, std::string_view word, int row);

}  // namespace kingdoms::data
