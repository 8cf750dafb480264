/*
 * Finds a text by its key and fills its placeholders from the caller's values, with the host as a
 * built-in one.
 */
#include "runtime/I18n.h"

#include "base/log.h"
#include "data/TextTable.h"

namespace kingdoms {

std::string I18n::_(std::string_view key, const Value& params) const {
    if (const std::string* text = texts_.find(key)) return fill(*text, params);
    log::missing("text", key);
    // The default text is returned as it stands, its placeholders unfilled.
    const std::string* fallback = texts_.find("default");
    return fallback ? *fallback : std::string();
}

bool I18n::has(std::string_view key) const {
    return texts_.find(key) != nullptr;
}

std::string I18n::fill(std::string_view text, const Value& params) const {
    std::string filled;
    for (std::size_t close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
        // The nearest brace before the closing one opens the placeholder: in "{a {b}" only "b" is
        // looked up and "{a " stays.
        const std::size_t open = text.rfind('{', close);
        Value value;
        if (open != std::string_view::npos) {
            const std::string_view name = text.substr(open + 1, close - open - 1);
            // A "host" field from the caller wins, even over the stored host.
            value = name == "host" && !params.has(name) ? Value(host_) : params[name];
        }
        if (value.isPresent()) {
            filled.append(text.substr(0, open)).append(value.asText());
        } else {
            filled.append(text.substr(0, close + 1));
        }
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

}  // namespace kingdoms
