#pragma once

#include "ui/Screen.h"

namespace kingdoms {

class AllianceGrid;

/// All alliances, for a player who has none: to apply to one, or to found another.
class SceneAllianceList : public Screen {
public:
    using Screen::Screen;

    void init();

private:
    void requestPage(int page);
    void update();
    void Listener1218(const ReplyEvent& event);
    void toFoundScene();
    void toMainScene() { returnToCity(); }

    AllianceGrid* grid_ = nullptr;
};

}  // namespace kingdoms
