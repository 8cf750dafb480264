#pragma once

#include "scenes/tasks/tasks/TaskDetail.h"

namespace kingdoms {

/// One main or daily task, with the actions that its state allows.
class SceneTask : public TaskDetail {
public:
    /// What the daily list tells about all of its tasks.
    struct Week {
        int taskDailyStar = 0;
        double quickFinishGold = 0;
    };

    using TaskDetail::TaskDetail;

    void init(const Value& entry, const data::MainTask& task, int selectIndex);
    void init(const Value& entry, data::DailyTask& task, int selectIndex, const Week& week);

private:
    void addDailyHeader(const data::DailyTask& task, const Week& week);
    void addReward(int iconFrame, int amount, int equipId);
    void addDailyActions(const Week& week);
    /// Sends a request about this task and, unless it is refused, goes back to the list.
    void send(int op, Action afterwards = {});

    Value entry_;
};

}  // namespace kingdoms
