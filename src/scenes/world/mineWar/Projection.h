#pragma once

#include "base/geometry.h"
#include "data/world.h"

namespace kingdoms {

/// Lays the mine war's hexagonal board out on a picture.
struct Projection {
    double START_X = 0;
    double START_Y = 0;
    double RX = 0;
    double RY = 0;

    constexpr Point mapToScreen(const data::MineCell& mine) const {
        return {START_X + (mine.coordX - mine.coordY) * RX / 2,
                START_Y + (mine.coordX + mine.coordY) * RY / 2};
    }
};

}  // namespace kingdoms
