#pragma once

#include "scenes/world/mineWar/MineWarState.h"
#include "ui/Panel.h"

namespace kingdoms {

/// A column with a button, "order1" to "order4", for each order that the player holds.
class MineWarOrderMenu : public Panel {
public:
    MineWarOrderMenu(Stage& onStage, Client& of, const std::function<void(Order)>& onSelect);

    void showOrders(const MineWarState& state);
    void highlight(Order order);

private:
    std::map<Order, Button*> buttons_;
    Image* highlight_;
};

}  // namespace kingdoms
