#pragma once

#include <deque>

#include "scenes/tasks/activities/WheelLog.h"
#include "scenes/tasks/activities/WheelRing.h"
#include "ui/Screen.h"

namespace kingdoms {

/// The lucky wheel: spins one at a time with a show, or one after another without.
class SceneTurntable : public Screen {
public:
    using Screen::Screen;

    void init();
    void buy(int times);

private:
    enum class Mode { Idle, Manual, Auto };

    void Listener226(const ReplyEvent& event);
    void addButtons();
    void setMode(Mode mode);
    int withFreeSpins(const Value& paid) const;
    void setSpinsLeft(int count);

    void spin();
    void startAuto();
    void requestSpin(Mode askedBy);
    void Listener228(const ReplyEvent& event);
    void endMove(WheelLog::Fanfare fanfare);

    void offerSpins();
    void Listener230(const ReplyEvent& event);

    Mode turntableType_ = Mode::Idle;
    int turntableRemainingTimes_ = 0;
    double needGold_ = 0;
    /// The beat of the automatic spins, or the wait for a manual one's answer.
    Job timerTable_;
    /// Who asked for each spin still unanswered, oldest first: the server answers in order. A spin given
    /// up for lost stays, asked by nobody, until its answer comes or the connection is new.
    std::deque<Mode> spinsAsked_;

    WheelRing* ring_ = nullptr;
    WheelLog* log_ = nullptr;
    Label* count_ = nullptr;
    Button* return_ = nullptr;
    Button* spin_ = nullptr;
    Button* auto_ = nullptr;
    Button* buy_ = nullptr;
    /// Swallows every touch but those on its Stop button.
    Group* maskLayer_ = nullptr;
};

}  // namespace kingdoms
