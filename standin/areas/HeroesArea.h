#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Recruiting, dismissing, fostering and rebirth.
class HeroesArea final : public Area {
public:
    explicit HeroesArea(World& home);

    void onNewDay(Player& player) override;

    /// The "needGold" of a reply: the prices of the player's next foster.
    static Value fosterPrices(Player& player);

private:
    Value tokenList(Player& player);
    Value recruit(Player& player, const Value& params);
    Value dismiss(Player& player, const Value& params);
    Value foster(Player& player, const Value& params);
    Value acceptFoster(Player& player, const Value& params);
    Value discardFoster(Player& player, const Value& params);
    Value rebirth(Player& player, const Value& params);

    Value endFoster(Player& player, const Value& params, bool accept);
};

}  // namespace kingdoms::standin
