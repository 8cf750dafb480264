#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The lucky wheel. A spin draws a prize and holds it until the client has shown it.
class WheelArea final : public Area {
public:
    explicit WheelArea(World& home);

    void onNewPlayer(Player& player) override { onNewDay(player); }
    void onNewDay(Player& player) override;
    void onLogout(Player& player) override { credit(player); }

private:
    Value wheel(Player& player);
    Value spin(Player& player);
    Value buySpins(Player& player, const Value& params);
    Value credit(Player& player);
    Value logPage(Player& player, const Value& params);
};

}  // namespace kingdoms::standin
