/*
 * Turns JSON files into checked rows and throws `StartupError` with a readable place as soon as
 * something is wrong. `readJson` parses a whole file, and `readRows` and `readEntries` build on it
 * for a list or a single object. Each `Row` pairs its fields with a place text, and nested rows
 * extend that text, so an error deep inside a list still leads back to the file. The field readers
 * check the kind first and convert after.
 */
#include "data/load/Row.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/StartupError.h"
#include "base/files.h"
#include "base/strings.h"

namespace kingdoms::data {
namespace {

/// What the folders of texts and guides held when the program was built, as "text/city.json".
constexpr std::string_view kMergedFiles[] = {KINGDOMS_MERGED_FILES};

bool isInteger(const Value& value) {
    return value.isNumber() && value.toInt();
}

/// Whether a line of a file with one row or entry a line is sound on its own.
bool isSoundLine(std::string_view line) {
    // A line such as `"a": 1,` loses its comma and fails as a value of its own, but passes once
    // wrapped as `{"a": 1}`. The doubled braces in the format are literal ones.
    line = trim(line);
    if (line.ends_with(',')) line.remove_suffix(1);
    const bool isBracket = line.size() <= 1 || line.ends_with('[');
    return isBracket || Value::parse(line) || Value::parse(fmt::format("{{{}}}", line));
}

/// The number of the first line that is unsound, or that lacks the comma before the next row.
int firstBadLine(std::string_view content) {
    // Each turn cuts one line off `content`, so `rest` begins with the next row. With `{"id": 1}`
    // directly above `{"id": 2}`, the first line is not open and its number is returned. If no
    // line breaks the loop, the number is that of the text after the last newline.
    int number = 1;
    for (auto end = content.find('\n'); end != std::string_view::npos; end = content.find('\n'), ++number) {
        const std::string_view line = trim(content.substr(0, end));
        content.remove_prefix(end + 1);
        const std::string_view rest = trim(content);
        const bool needsComma = rest.starts_with('{') || rest.starts_with('"');
        const bool isOpen = line.empty() || line.ends_with(',') || line.ends_with('[') || line.ends_with('{');
        if (!isSoundLine(line) || (needsComma && !isOpen)) break;
    }
    return number;
}

}  // namespace

Row::Row(Value fields, std::string place) : fields_(std::move(fields)), place_(std::move(place)) {
    // The test must use the member, since the parameter has been moved from.
    if (!fields_.isObject()) fail("not an object");
}

int Row::integer(std::string_view field) const {
    const Value value = fields_[field];
    if (!isInteger(value)) failField(field, "a whole number");
    return value.asInt();
}

std::optional<int> Row::optionalInteger(std::string_view field) const {
    // Only absence gives an empty result; a field that is present with the wrong kind still
    // throws.
    return has(field) ? std::optional(integer(field)) : std::nullopt;
}

float Row::decimal(std::string_view field) const {
    const Value value = fields_[field];
    if (!value.isNumber()) failField(field, "a number");
    return static_cast<float>(value.asNumber());
}

bool Row::truth(std::string_view field) const {
    const Value value = fields_[field];
    if (!value.isBool()) failField(field, "true or false");
    return value.isTruthy();
}

std::string Row::text(std::string_view field) const {
    const Value value = fields_[field];
    if (!value.isText()) failField(field, "a text");
    return value.asText();
}

std::optional<std::string> Row::optionalText(std::string_view field) const {
    return has(field) ? std::optional(text(field)) : std::nullopt;
}

std::vector<int> Row::integers(std::string_view field) const {
    const Value list = fields_[field];
    const Value::Array items = list.items();
    // An empty list passes, as `all_of` holds for no items.
    if (!list.isArray() || !std::ranges::all_of(items, isInteger))
        failField(field, "a list of whole numbers");
    std::vector<int> numbers;
    for (const Value& item : items) numbers.push_back(item.asInt());
    return numbers;
}

Row Row::record(std::string_view field) const {
    // The new row's constructor makes the object check, with a place such as `gear.json, row 3,
    // "cost"`.
    return {fields_[field], fmt::format("{}, \"{}\"", place_, field)};
}

std::vector<Row> Row::tuples(std::string_view field, const std::vector<std::string_view>& columns) const {
    const Value list = fields_[field];
    if (list.isPresent() && !list.isArray()) failField(field, "a list");
    std::vector<Row> rows;
    for (const Value& tuple : list.items()) {
        // The lengths must match, because the loop below pairs `columns[i]` with position `i`: the
        // columns `item` and `count` turn `[7, 3]` into `{"item": 7, "count": 3}`.
        if (!tuple.isArray() || tuple.size() != std::ssize(columns)) {
            failField(field, fmt::format("a list of lists of {}", columns.size()));
        }
        const Value named = Value::object();
        for (int i = 0; i < tuple.size(); ++i) named.set(columns[i], tuple.at(i));
        rows.emplace_back(named, fmt::format("{}, \"{}\"", place_, field));
    }
    return rows;
}

void Row::fail(std::string_view problem) const {
    throw StartupError(fmt::format("{}: {}", place_, problem));
}

void Row::failField(std::string_view field, std::string_view kind) const {
    fail(fmt::format("\"{}\" must be {}", field, kind));
}

Value readJson(const std::filesystem::path& file) {
    const auto content = files::read(file);
    if (!content) throw StartupError(fmt::format("{}: cannot be read", file.string()));
    const auto value = Value::parse(*content);
    if (!value)
        throw StartupError(fmt::format("{}, line {}: not JSON", file.string(), firstBadLine(*content)));
    return *value;
}

std::vector<Row> readRows(const std::filesystem::path& file) {
    const Value list = readJson(file);
    // An empty list is an error too, so callers get at least one row.
    if (!list.isArray() || list.empty())
        throw StartupError(fmt::format("{}: not a list of rows", file.string()));
    std::vector<Row> rows;
    rows.reserve(list.size());
    for (const Value& row : list.items()) {
        rows.emplace_back(row, fmt::format("{}, row {}", file.native(), rows.size() + 1));
    }
    return rows;
}

Value::Object readEntries(const std::filesystem::path& file) {
    const Value object = readJson(file);
    if (!object.isObject()) throw StartupError(fmt::format("{}: not an object", file.string()));
    return object.fields();
}

std::set<std::filesystem::path> jsonFiles(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> found;
    for (const std::filesystem::path shipped : kMergedFiles) {
        // For the folder `data/text`, the entry `text/city.json` gives `data/text/city.json`,
        // whether or not it exists on disk. The folder must come without a trailing slash, which
        // would make its `filename()` empty.
        if (shipped.parent_path() == folder.filename()) found.insert(folder / shipped.filename());
    }
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception. The set drops a path found both ways.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") found.insert(entry.path());
    }
    return found;
}

}  // namespace kingdoms::data
