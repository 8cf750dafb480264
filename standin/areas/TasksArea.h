#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Tasks, events, rankings, the lucky wheel and treasure boxes.
class TasksArea final : public Area {
public:
    using Area::Area;
};

}  // namespace kingdoms::standin
