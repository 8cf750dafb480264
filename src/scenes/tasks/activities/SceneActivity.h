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
    void showFarmWar(const Value& team, Seconds untilBattle);
    void countingCompleteHandler() { allianceWarGroup_->removeChildren(); }
    void askMineWar();
    void Listener1826(const ReplyEvent& event);
    /// Whether a room that opens that many seconds after the hub's reply can be entered; tells the player
    /// when it cannot yet.
    bool isOpen(std::optional<Seconds> startTime, std::string_view notYetKey);

    TimerLabel* mineStartTime_ = nullptr;
    Group* areaWarGroup_ = nullptr;
    Group* allianceWarGroup_ = nullptr;
    /// How long after the hub's reply the rooms of the area war and the farm war open.
    std::optional<Seconds> areaStartTime_;
    std::optional<Seconds> allianceWarStartTime_;
};

}  // namespace kingdoms
