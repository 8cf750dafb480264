#pragma once

#include "scenes/social/alliance/SceneAllianceResearch.h"
#include "ui/windows/TitleWindow.h"

namespace kingdoms {

/// Chooses how much silver to donate to a technology.
class WindowAllianceTech : public TitleWindow {
public:
    WindowAllianceTech(Client& of, SceneAllianceResearch* sceneResearch);

private:
    void init() override;
    void addSlider(int allowance);
    void send();

    Weak<SceneAllianceResearch> sceneResearch_;
    int amount_ = 0;
};

}  // namespace kingdoms
