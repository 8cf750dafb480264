#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The main city: buildings, taxes, titles, subjects and moving.
class CityArea final : public Area {
public:
    using Area::Area;
};

}  // namespace kingdoms::standin
