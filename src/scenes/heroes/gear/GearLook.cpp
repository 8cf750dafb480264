/*
 * Finds the table rows that a gear is drawn with, and works out its piece count and sale price
 * from its record.
 */
#include "scenes/heroes/gear/GearLook.h"

#include <fmt/core.h>

#include "base/numbers.h"

namespace kingdoms {

std::optional<GearLook> GearLook::of(const data::Tables& tables, const Value& typeId, const Value& color) {
    const data::GearType* type = tables.gearTypes.find(typeId);
    if (!type) return std::nullopt;
    const data::GearColorType* quality = tables.gearColorTypes.find(color);
    // A gear without a usable colour falls back to its type's; if that has no row either, there is
    // no look at all.
    if (!quality) quality = tables.gearColorTypes.find(type->color);
    return quality ? std::optional(GearLook{type, quality}) : std::nullopt;
}

std::string piecesText(const Value& gear) {
    const int held = gear["currPiece"].asInt();
    const int needed = gear["maxPiece"].asInt();
    return held == needed ? "" : fmt::format("{}/{}", held, needed);
}

std::int64_t saleValue(const data::GearType& type, const Value& gear) {
    const double needed = gear["maxPiece"].asNumber();
    // Without a piece count the full price applies, and a needed count of 0 never reaches the
    // division. Holding 2 of 5 pieces at a price of 99 gives 39.6, so 39.
    if (!gear.has("currPiece") || needed <= 0) return type.salePrice;
    return std::max(0, saturate<int>(type.salePrice * gear["currPiece"].asNumber() / needed));
}

}  // namespace kingdoms
