#pragma once

#include <vector>

#include "data/world.h"
#include "scenes/world/Deadline.h"

namespace kingdoms {

/// What the server hands out to be used in the mine war.
enum class Order { None, Recruit, Ambush, Disturb, March };

/// What the mine war knows beyond its cells: the state reply, as later replies and pushes have changed it.
struct MineWarState {
    static MineWarState from(const Value& reply);

    /// From a list, one number, or numbers joined by "|".
    void setOrders(const Value& orders);
    bool holds(Order order) const;
    void useUp(Order order);
    /// The number of players at which a cell is full; absent when the server gave none.
    Value capacity(const data::MineCell& mine) const { return silverFullNum.at(mine.level); }

    Deadline moveCoolTime;
    Deadline digCoolTime;
    Value silverFullNum;
    int strongCountry = 0;
    Value inspireExploit;
    Value inspireGold;
    Value attackPlus;
    Value defendPlus;
    Value curBuff;
    std::vector<int> curOrder;
};

}  // namespace kingdoms
