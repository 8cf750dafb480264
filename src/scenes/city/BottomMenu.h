#pragma once

#include "ui/Panel.h"
#include "ui/Screen.h"

namespace kingdoms {

/// The eight buttons along the bottom of the main city.
class BottomMenu : public Panel {
public:
    /// `gearType` is the tab on which the gear hall opens.
    BottomMenu(Stage& onStage, Screen& city, int gearType);

private:
    void addButton(const std::string& captionKey, int needLevel, Action open);
    void changeTo(SceneBase* next, const Location& location = {});
    void openAlliance(int allianceId);
    void openArea();

    Screen& city_;
    int buttons_ = 0;
};

}  // namespace kingdoms
