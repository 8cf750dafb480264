#pragma once

#include <cstdint>
#include <string>

#include "base/Color.h"

namespace kingdoms::data {

/// One gold price. An action may have several rows; they are taken by position, never by `number`.
struct PriceRow {
    int id = 0;  ///< a `staticInfo` action
    int number = 0;
    double price = 0;  ///< as the server sent it
};

/// A gear quality, 1 to 6.
struct GearColorType {
    int id = 0;
    std::string quality;
    Color color;
    std::string htmlColor;
};

/// A mine slot of a silver-mine zone: its picture number and the top-left corner of its button.
struct SilverType {
    int type = 0;
    int x = 0;
    int y = 0;
};

/// A scout who can be sent out for gear of the category `type`.
struct Scout {
    int id = 0;
    std::string name;
    std::string desc;
    int type = 0;
    int level = 0;
    int cost = 0;

    static constexpr std::int64_t key(std::int64_t type, std::int64_t level) { return type * 100 + level; }
};

struct Season {
    std::string name;
    std::string desc;
};

struct MineWarOrder {
    int id = 0;
    std::string desc;
};

}  // namespace kingdoms::data
