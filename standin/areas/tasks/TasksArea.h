#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The main line of tasks, and the daily ones.
class TasksArea final : public Area {
public:
    explicit TasksArea(World& home);

    void onNewDay(Player& player) override;
    void onDeed(Player& player, Deed deed, int count) override;

    /// The id of the player's record of a main task, which the requests name it by.
    static int mainTaskRecord(int taskId);

private:
    Value mainTasks(Player& player);
    Value completeMain(Player& player, const Value& params);
    Value dailyTasks(Player& player);
    Value accept(Player& player, const Value& params);
    Value completeDaily(Player& player, const Value& params);
    Value refresh(Player& player);
    Value forceFinish(Player& player, const Value& params);
    Value cancel(Player& player, const Value& params);

    const Goal& goalOf(const data::MainTask& task) const;
    const DailyRule& ruleOf(const data::DailyTask& task) const;
    std::vector<const data::MainTask*> openMainTasks(Player& player) const;
    void fillOffer(Player& player);
    void payDaily(Player& player, int offerId);
};

}  // namespace kingdoms::standin
