#pragma once

#include "ui/Screen.h"

namespace kingdoms {

class AllianceInfoPage;
class AlliancePage;

/// The home of the player's alliance: its information, members, technologies, and all other alliances.
class SceneAlliance : public Screen {
public:
    enum class Tab { Info = 1, Members, Techs, Alliances };

    using Screen::Screen;

    void init(Tab tab = Tab::Info);

private:
    void tabBarChangeHandler(const TabEvent& event);
    void toMainScene() { returnToCity(); }

    AllianceInfoPage* info_ = nullptr;
    std::vector<AlliancePage*> pages_;
};

}  // namespace kingdoms
