/*
 * Logs a player in on a blank screen that carries the top bar, then spends gold through it twice:
 * to end a running order cooldown and to buy mobility. Both purchases are checked in the player's
 * state and in the text on screen.
 */
#include "support/Journey.h"
#include "ui/Screen.h"

namespace kingdoms {
namespace {

using TopBarJourney = Journey;

TEST_F(TopBarJourney, GoldEndsTheOrderCooldownAndBuysMobility) {
    standin::Player& player = createPlayer({.character = {.level = 12}});
    player.user.goldCoin = 1000;
    player.user.currMobility = 0;
    // The end time lies ahead of the world's clock; otherwise there would be no cooldown to buy
    // off.
    player.cooldown(data::COOLDOWN_ORDER).time = world().now() + 600;
    // The bar is tried on its own, whatever screen the login leads to.
    const Owner test;
    // Has to be in place before logIn, or the login event would find no listener.
    stage().bus().listen(events::kGameLogin, test, [this](const Event&) { model.get(protocol::C_USER_OBJ); });
    logIn();
    auto* blank = libScene.make<Screen>();
    libScene.replaceInterface(blank);
    blank->topGroup = blank->libComponent.topFunction(blank);
    settle();

    tap("smallQuickButton");
    acceptDialog("user_quick_finish11");
    settle();
    EXPECT_FALSE(shows("smallQuickButton"));
    EXPECT_LT(player.user.goldCoin, 1000);
    EXPECT_TRUE(shows(std::to_string(player.user.goldCoin)));

    tap("mobilityButton");
    acceptDialog("user_buy_mobility_confirm");
    settle();
    EXPECT_GT(player.user.currMobility, 0);
    EXPECT_TRUE(
        shows(std::to_string(player.user.currMobility) + "/" + std::to_string(player.user.maxMobility)));
}

}  // namespace
}  // namespace kingdoms
