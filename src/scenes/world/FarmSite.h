#pragma once

#include <string>

namespace kingdoms {

/// Where a farm lies on the world map: the top-left corner of its button, and its kind of picture.
struct FarmSite {
    int x = 0;
    int y = 0;
    int img = 1;

    std::string picture() const { return "image/world/mine_" + std::to_string(img) + ".png"; }
};

}  // namespace kingdoms
