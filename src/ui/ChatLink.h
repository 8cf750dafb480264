#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"
#include "data/builtIn.h"
#include "data/gear.h"

namespace kingdoms {

/// Writes the anchors that chat lines carry. Their `href` is raw JSON, so they are not valid HTML.
struct ChatLink {
    /// `caption` is markup: escape whatever in it came from outside. `data` may hold anything.
    static std::string write(std::string_view linkType, const Value& data, std::string_view caption);

    /// A gear's card. `category` and `effectValue` are the server's, and go in only as whole numbers.
    static std::string gear(const data::GearType& type, const data::GearColorType& quality,
                            const Value& category, const Value& effectValue);
};

}  // namespace kingdoms
