/*
 * Merges the JSON files of a folder into one map from key to text; `load` fills it through `add`,
 * and `find` looks a text up.
 */
#include "data/TextTable.h"

#include <fmt/core.h>

#include <utility>

#include "base/StartupError.h"
#include "data/load/Row.h"

namespace kingdoms::data {

TextTable TextTable::load(const std::filesystem::path& folder) {
    TextTable table;
    for (const auto& file : jsonFiles(folder)) {
        for (const Value::Field& entry : readEntries(file)) {
            // The type is tested first, so `asText` runs only on a text. A text that gets past
            // this line failed because its key was taken, perhaps by an earlier file.
            if (entry.value.isText() && table.add(entry.key, entry.value.asText())) continue;
            const char* problem = entry.value.isText() ? "stands twice" : "must be a text";
            throw StartupError(fmt::format("{}: \"{}\" {}", file.string(), entry.key, problem));
        }
    }
    return table;
}

bool TextTable::add(std::string key, std::string text) {
    return texts_.try_emplace(std::move(key), std::move(text)).second;
}

const std::string* TextTable::find(std::string_view key) const {
    // The transparent hash lets a `string_view` be looked up without building a string.
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace kingdoms::data
