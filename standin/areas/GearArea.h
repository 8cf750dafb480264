#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The gear that a player owns: wearing, strengthening, selling and collecting it.
class GearArea final : public Area {
public:
    explicit GearArea(World& home);

    void onTick() override;

    /// The id of a gear's entry in the own-gear list, which is not the gear's own.
    static int entryId(int gearId);

private:
    Value list(Player& player);
    Value strengthen(Player& player, const Value& params);
    Value downgrade(Player& player, const Value& params);
    Value sell(Player& player, const Value& params);
    Value collect(Player& player, const Value& params);
    Value wornAndUnworn(Player& player);
    Value wear(Player& player, const Value& params);
    Value takeOff(Player& player, const Value& params);
    Value takeAllOff(Player& player, const Value& params);

    const data::GearType& typeOf(const Gear& gear) const;
    /// The silver that takes a gear to that level.
    int silverPrice(const Gear& gear, int level) const;
    int goldPriceOfNext(const Gear& gear) const;
    int refund(const Gear& gear) const;
    /// The gear with its prices.
    Value entryValue(const Gear& gear) const;
};

}  // namespace kingdoms::standin
