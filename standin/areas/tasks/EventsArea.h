#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The event of the day, in which players collect points, and the hot tasks.
class EventsArea final : public Area {
public:
    explicit EventsArea(World& home);

    void onNewDay(Player& player) override;
    void onDeed(Player& player, Deed deed, int count) override;

    const data::Event& currentEvent() const;
    /// What counts towards the event of the day.
    const EventRule& currentRule() const;

private:
    Value event(Player& player);
    Value collect(Player& player);
    Value hotTasks(Player& player);
    Value claim(Player& player, const Value& params);

    int pointsOf(Player& player) const;
};

}  // namespace kingdoms::standin
