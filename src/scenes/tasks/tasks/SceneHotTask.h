#pragma once

#include "scenes/tasks/tasks/TaskDetail.h"

namespace kingdoms {

/// One hot task, with its rewards and the button that claims them.
class SceneHotTask : public TaskDetail {
public:
    using TaskDetail::TaskDetail;

    void init(const Value& entry, int selectIndex);

private:
    void addRewards(const Value& rewards);
    void addReward(Group* row, double x, int type, const Value& value);
    void addGear(Group* row, double x, const std::string& idAndCount, bool inPieces);
};

}  // namespace kingdoms
