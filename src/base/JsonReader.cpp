/*
 * Turns JSON text into a Value. The text is first parsed as it stands; only if that fails are its
 * strings mended and the parse tried once more. During a parse, JsonReader keeps the containers
 * not yet closed on a stack, and each new value goes into the topmost one.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Value.h"
#include "base/utf8.h"

namespace kingdoms {

/// Builds a Value straight from the JSON library's parse events.
class JsonReader {
public:
    static std::optional<Value> read(std::string_view json) {
        JsonReader reader;
        if (!nlohmann::json::sax_parse(json, &reader)) return std::nullopt;
        return std::move(reader.root_);
    }

    bool null() { return add({}); }
    bool boolean(bool truth) { return add(truth); }
    bool number_integer(std::int64_t number) { return add(number); }
    // Numbers are kept as doubles, so whole numbers beyond 2^53 may be rounded.
    bool number_unsigned(std::uint64_t number) { return add(number); }
    bool number_float(double number, const std::string& /*spelling*/) { return add(number); }
    bool string(const std::string& text) { return add(text); }
    bool binary(const nlohmann::json::binary_t& /*bytes*/) { return false; }
    bool start_object(std::size_t /*size*/) { return open(Value::object()); }
    bool start_array(std::size_t /*size*/) { return open(Value::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(const std::string& name) {
        key_ = name;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const std::exception& /*error*/) {
        return false;
    }

private:
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr std::size_t kUsualFieldCount = 8;

    bool add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Value::Array* array = open_.back().elements()) {
            // Nulls are kept in arrays, so that later elements keep their index: in [1,null,3] the
            // 3 stays at index 2.
            array->push_back(std::move(value));
        } else if (value.isPresent()) {
            // Appending unchecked keeps huge objects linear; of a repeated key the first is read.
            open_.back().members()->push_back({key_, std::move(value)});
        }
        return true;
    }

    bool open(Value container) {
        // Returning false stops the parser, so a 65th nested level fails the whole text.
        if (open_.size() == kMaxDepth) return false;
        if (Value::Object* object = container.members()) object->reserve(kUsualFieldCount);
        // The parent gets a handle on the still empty container and sees what is added later
        // through open_. This must come before the push, while the parent is on top and key_ still
        // holds the container's own name.
        add(container);
        open_.push_back(std::move(container));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Value root_;
    std::vector<Value> open_;
    std::string key_;
};

namespace {

/// Mends what a careless writer lets through from players' texts.
std::string repairStrings(std::string_view json) {
    std::string repaired;
    bool inString = false;
    bool escaped = false;
    for (const char c : utf8::sanitize(json)) {
        if (inString && static_cast<unsigned char>(c) < 0x20) {
            repaired += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            repaired += c;
        }
        // This must use the flag left by the previous character: a quote after one backslash stays
        // inside the string, but after two it ends it, since the second backslash clears the flag.
        if (c == '"' && !escaped) inString = !inString;
        escaped = c == '\\' && !escaped;
    }
    return repaired;
}

}  // namespace

std::optional<Value> Value::parse(std::string_view json) {
    if (auto value = JsonReader::read(json)) return value;
    const std::string repaired = repairStrings(json);
    // Text that needed no mending would only fail again.
    return repaired == json ? std::nullopt : JsonReader::read(repaired);
}

}  // namespace kingdoms
