#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The players with the most points in the running event.
class SceneTaskRank : public Screen {
public:
    using Screen::Screen;

    void init(const Value& orderList);

private:
    void rankRenderer(ListItem* row, const Value& entry);
};

}  // namespace kingdoms
