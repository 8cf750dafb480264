#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Heroes, formations, research and gear.
class HeroesArea final : public Area {
public:
    using Area::Area;
};

}  // namespace kingdoms::standin
