#pragma once

#include "ui/OwnedAction.h"
#include "ui/Screen.h"

namespace kingdoms {

/// One technology of the alliance: its progress, and the donations that raise it.
class SceneAllianceResearch : public Screen {
public:
    using Screen::Screen;

    void init(const Value& tech);
    void updateUser() override;

    /// Sends a donation, unless one is on its way. Its reply counts here even if the window that asked has
    /// closed meanwhile.
    void give(int amount, OwnedAction onGiven);

private:
    void update();
    void donate();
    void setDefault();
    void back();
    void Listener1220(const ReplyEvent& event, int amount, const OwnedAction& onGiven);

    /// Shared with the stored list of technologies.
    Value researchData_;
    SilverBar* silver_ = nullptr;
    Group* facts_ = nullptr;
    Button* defaultButton_ = nullptr;
    bool isGiving_ = false;
};

}  // namespace kingdoms
