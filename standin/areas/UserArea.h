/*
 * Declares the area that serves the character's requests and, through the two overrides, follows
 * the world's clock and the change of day.
 */
#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The character itself: its creation, the user object, prices, speed-ups, mobility, the tutorial and
/// receipts.
class UserArea final : public Area {
public:
    explicit UserArea(World& home);

    void onTick() override;
    void onNewDay(Player& player) override;

private:
    // This group takes a user id instead of a Player, because such a request can come before the
    // account has a character.
    Value userObject(int userId, const Value& params);
    Value prices(int userId, const Value& params);
    Value purchasePrices(int userId, const Value& params);
    Value checkName(int userId, const Value& params);
    Value createCharacter(int userId, const Value& params);
    Value creditReceipt(int userId, const Value& params);

    Value speedUpPrice(Player& player, const Value& params);
    Value speedUp(Player& player, const Value& params);
    Value buyMobility(Player& player);
    Value acknowledgeTitle(Player& player);
    Value recordGuideStep(Player& player, const Value& params);
    Value endTutorial(Player& player, const Value& params);

    // Both price helpers serve the quote as well as the charge, so a change here alters the two
    // together.
    int speedUpGold(const Cooldown& row) const;
    int mobilityGold(int purchasesToday) const;
};

}  // namespace kingdoms::standin
