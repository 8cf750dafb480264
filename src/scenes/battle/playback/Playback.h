#pragma once

#include "ui/Screen.h"
#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// What the two battle screens share: fetching the report, the skip button, the replay and the way out.
/// One may be switched to, or laid over the current screen.
class Playback : public Screen {
public:
    using Screen::Screen;

    /// Also takes a reply that was never asked for.
    void Listener402(const ReplyEvent& event);
    /// Asks for the report again and plays it in this very screen, so that `fun` stays valid.
    void replay();
    /// Runs the return action.
    void leave();

    /// The report's id; none for a reply that was handed in, which can be neither skipped nor replayed.
    std::optional<std::string> hash;

protected:
    void request(std::string reportId);

    /// Starts the battle on `field`, which owns all its work. False for data that is no report.
    virtual bool play(const Value& data, Group* field) = 0;
    /// Ends the battle at once.
    virtual void skip() = 0;
    /// The return action where the opener has set none.
    virtual Action defaultReturn(bool won) = 0;

    /// Settles the return action. False when the battle had finished already.
    bool markFinished(bool won);
    /// Whether the battle has finished, or been skipped: no further record is played.
    bool isFinished() const { return quicker_; }
    /// Changes to the campaign map as the player left it.
    void openCampaignMap(bool showConquest);

    /// The result window or an error dialog, which goes with this screen.
    Weak<SimpleWindow> window;

private:
    void removeSelf() override;
    void showError(const std::string& message);

    Weak<Group> field_;
    Weak<Node> cornerButton_;
    Job patience_;
    bool quicker_ = false;
};

}  // namespace kingdoms
