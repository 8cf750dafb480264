#pragma once

#include <deque>

#include "ui/OwnedAction.h"
#include "ui/Screen.h"

namespace kingdoms {

/// One technology of the alliance: its progress, and the donations that raise it.
class SceneAllianceResearch : public Screen {
public:
    using Screen::Screen;

    void init(const Value& tech);
    void updateUser() override;

    /// Sends a donation, unless one is on its way. Its reply counts here, with its own amount, even if the
    /// window that asked has closed meanwhile.
    void give(int amount, OwnedAction onGiven);

private:
    void update();
    void donate();
    void setDefault();
    void back();
    void Listener1220(const ReplyEvent& event);

    /// Shared with the stored list of technologies.
    Value researchData_;
    SilverBar* silver_ = nullptr;
    Group* facts_ = nullptr;
    Button* defaultButton_ = nullptr;
    struct Donation {
        int amount = 0;
        OwnedAction onGiven;
    };
    /// Unanswered, oldest first: the server answers in order.
    std::deque<Donation> donations_;
    /// Runs while the last donation may still be answered in time.
    Job awaitingDonation_;
};

}  // namespace kingdoms
