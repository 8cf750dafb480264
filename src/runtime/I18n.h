#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"

namespace kingdoms {

namespace data {
class TextTable;
}

/// Looks shown texts up by key.
class I18n {
public:
    /// `host` fills every "{host}" for which the caller gives no value.
    I18n(const data::TextTable& texts, std::string host) : texts_(texts), host_(std::move(host)) {}

    /// The key's text with its placeholders filled. A missing key is logged and gives the default text.
    std::string _(std::string_view key, const Value& params = {}) const;
    bool has(std::string_view key) const;

    /// Fills "{name}" from the fields of `params` in one pass, so that a value is never taken for a
    /// placeholder. A placeholder without a field stays.
    std::string fill(std::string_view text, const Value& params) const;

private:
    const data::TextTable& texts_;
    std::string host_;
};

}  // namespace kingdoms
