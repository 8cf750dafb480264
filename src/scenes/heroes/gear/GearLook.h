#pragma once

#include <optional>

#include "base/Value.h"
#include "data/Tables.h"

namespace kingdoms {

/// The rows by which a gear is shown. Neither is null.
struct GearLook {
    const data::GearType* gearType;
    const data::GearColorType* colorType;

    /// Nothing for an unknown type. Where `color` names no quality, the type's own applies.
    static std::optional<GearLook> of(const data::Tables& tables, const Value& typeId, const Value& color);
    /// Of an entry of the own-gear list.
    static std::optional<GearLook> ofOwned(const data::Tables& tables, const Value& entry) {
        return of(tables, entry["userEquip"]["typeId"], entry["color"]);
    }
};

/// "2/5" for a gear that lacks pieces; empty for a whole one.
std::string piecesText(const Value& gear);
/// The silver for the pieces held, rounded down and never negative.
std::int64_t saleValue(const data::GearType& type, const Value& gear);

}  // namespace kingdoms
