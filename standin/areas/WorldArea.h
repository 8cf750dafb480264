#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The world map, city areas, silver mines and the mine war.
class WorldArea final : public Area {
public:
    using Area::Area;
};

}  // namespace kingdoms::standin
