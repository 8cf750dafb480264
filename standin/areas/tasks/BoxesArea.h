#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Treasure boxes: bought for gold, kept in stacks and opened one at a time.
class BoxesArea final : public Area {
public:
    explicit BoxesArea(World& home);

    void onNewDay(Player& player) override;

    /// What the store and the requests call the box that shows picture `box`.
    static int kindId(int box);
    /// The id of a player's stack of that box.
    static int recordId(int box);

private:
    Value storeBoxes(Player& player);
    Value buy(Player& player, const Value& params);
    Value ownedBoxes(Player& player);
    Value open(Player& player, const Value& params);
};

}  // namespace kingdoms::standin
