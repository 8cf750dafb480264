#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The whole board of the mine war at a glance, laid over its map.
class SceneMineWarThumb : public Screen {
public:
    using Screen::Screen;

    /// `heroMine` may be null.
    void init(const data::MineCell* heroMine, std::optional<int> doubleCoordId = {});

private:
    Image* addTile(const data::MineCell& mine);
    void repeatTransition();

    Image* standPoint_ = nullptr;
};

}  // namespace kingdoms
