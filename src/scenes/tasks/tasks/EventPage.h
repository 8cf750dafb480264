#pragma once

#include "scenes/tasks/tasks/TaskPage.h"

namespace kingdoms {

/// The running event: its rules, the player's points and rank, and its reward.
class EventPage : public TaskPage {
public:
    EventPage(Stage& onStage, SceneTaskList& of);

private:
    void fill(const Value& reply) override;
    Label* addFigure(std::string_view captionKey, double y);
    void showRanking();
    void showReward(const data::Event& event, const Value& reply);

    Text* eventTitle_;
    Text* eventDesc_;
    TimerLabel* diffTime_;
    Label* order_;
    Label* points_;
    Button* collcetButton_;
    Weak<Image> picture_;
    Group* rewardArea_;
};

}  // namespace kingdoms
