#pragma once

#include "runtime/SceneBase.h"
#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// The system menu: back to the game, the official site, logging out, and the two sound switches.
class WindowSys : public SimpleWindow {
public:
    /// `oldScene` is the screen that a logout leaves; the current one when null.
    WindowSys(Client& of, SceneBase* oldScene);

private:
    void init() override;
    /// `apply` gets the switch's new state.
    void addSwitch(const std::string& setting, double x, std::function<void(bool on)> apply);
    void openOfficialSite();
    void logout();

    Weak<SceneBase> oldScene_;
};

}  // namespace kingdoms
