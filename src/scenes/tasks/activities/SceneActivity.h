#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The hub of the timed events: news, wheel and ranking on the left, the three wars on the right.
class SceneActivity : public Screen {
public:
    using Screen::Screen;

    void init();

private:
    /// An empty key leaves the plate bare.
    void addEntry(int row, std::string_view captionKey, int iconFrame, Action open);
    Group* addWarPlate(int row, const std::string& name, Action open);
    /// Returns the countdown.
    TimerLabel* captionWar(Group* group, int kind, const std::string& text, Seconds seconds,
                           Action onComplete = {});

    void Listener922(const ReplyEvent& event);
    void showFarmWar(const Value& team);
    void countingCompleteHandler() { allianceWarGroup_->removeChildren(); }
    void askMineWar();
    void Listener1826(const ReplyEvent& event);
    /// Whether a room that opens at that time can be entered; tells the player when it cannot yet.
    bool isOpen(std::optional<Seconds> teamTime, std::string_view notYetKey);

    TimerLabel* mineStartTime_ = nullptr;
    Group* areaWarGroup_ = nullptr;
    Group* allianceWarGroup_ = nullptr;
    /// When the rooms of the area war and the farm war open, in server time.
    std::optional<Seconds> areaStartTime_;
    std::optional<Seconds> allianceWarStartTime_;
};

}  // namespace kingdoms
