#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "data/Table.h"

namespace kingdoms::data {

/// One row of a shipped file. Every reader throws `StartupError`, naming the file and the row, when its field
/// is missing or of the wrong kind.
class Row {
public:
    /// `place` says where the row stands, such as "gear.json, row 3".
    Row(Value fields, std::string place);

    bool has(std::string_view field) const { return fields_.has(field); }
    int integer(std::string_view field) const;
    std::optional<int> optionalInteger(std::string_view field) const;
    float decimal(std::string_view field) const;
    bool truth(std::string_view field) const;
    std::string text(std::string_view field) const;
    std::optional<std::string> optionalText(std::string_view field) const;
    std::vector<int> integers(std::string_view field) const;
    Row record(std::string_view field) const;
    /// The entries of an optional list of lists, each with its positions named by `columns`.
    std::vector<Row> tuples(std::string_view field, const std::vector<std::string_view>& columns) const;

    /// Adds what was read from this row to a table, in which its key must be new.
    template <class Typed>
    void addTo(Table<Typed>& table, std::int64_t key, Typed typed) const {
        if (!table.add(key, std::move(typed))) fail("the key " + std::to_string(key) + " stands twice");
    }

    [[noreturn]] void fail(std::string_view problem) const;

private:
    [[noreturn]] void failField(std::string_view field, std::string_view kind) const;

    Value fields_;
    std::string place_;
};

/// The content of a shipped JSON file. Throws `StartupError`, naming the first bad line.
Value readJson(const std::filesystem::path& file);

/// The rows of a file that holds a list of objects.
std::vector<Row> readRows(const std::filesystem::path& file);

/// The fields of a file that holds one object, those with a repeated key included.
Value::Object readEntries(const std::filesystem::path& file);

/// The ".json" files that a folder holds, and those that it should hold.
std::set<std::filesystem::path> jsonFiles(const std::filesystem::path& folder);

}  // namespace kingdoms::data
