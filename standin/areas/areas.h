#pragma once

#include <memory>
#include <vector>

#include "standin/Area.h"

namespace kingdoms::standin {

/// Every area, in the order in which their hooks are called.
std::vector<std::unique_ptr<Area>> makeAreas(World& world);

}  // namespace kingdoms::standin
