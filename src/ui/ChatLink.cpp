/*
 * Builds chat anchors whose href holds the link's type and data as JSON. gear collects the fields
 * of a gear's card and has write wrap them.
 */
#include "ui/ChatLink.h"

#include <fmt/core.h>

#include "base/strings.h"

namespace kingdoms {

std::string ChatLink::write(std::string_view linkType, const Value& data, std::string_view caption) {
    // JSON has these three only inside its strings, where an escape means the same.
    std::string json = Value{{"linkType", linkType}, {"data", data}}.dump();
    // The order of the three does not matter, as no escape contains one of the other characters.
    json = replaceAll(json, "<", "\\u003c");
    json = replaceAll(json, ">", "\\u003e");
    json = replaceAll(json, "&", "\\u0026");
    return fmt::format(R"(<a href="{}">{}</a>)", json, caption);
}

std::string ChatLink::gear(const data::GearType& type, const data::GearColorType& quality,
                           const Value& category, const Value& effectValue) {
    const Value card{{"id", type.id},
                     {"color", quality.id},
                     {"type", category.asInt(type.type)},
                     {"effectValue", effectValue.asInt()},
                     {"name", type.name},
                     {"needLevel", type.needLevel},
                     {"equipIcon", type.equipIcon}};
    // The name is escaped here because the caption is markup; in the card it stays plain, since
    // write escapes the JSON.
    return write("gear", card,
                 fmt::format(R"([<font color="{}">{}</font> ])", quality.htmlColor, escapeHtml(type.name)));
}

}  // namespace kingdoms
