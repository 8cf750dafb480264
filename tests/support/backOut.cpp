/*
 * Returns to the city from another screen by tapping the first visible button of a fixed list, at
 * most twelve times, letting the game settle after each tap. Earlier names take precedence over
 * later ones.
 */
#include "support/backOut.h"

#include <gtest/gtest.h>

namespace kingdoms {

void backOutToCity(TestClient& game) {
    for (int tries = 0; tries < 12 && game.screenName() != "SceneMain"; ++tries) {
        constexpr std::array kWaysOut{"cancelButton", "okButton", "button_cancel", "returnButton",
                                      "battlefieldButton1"};
        const auto* way = std::ranges::find_if(kWaysOut, [&](const char* name) { return game.shows(name); });
        ASSERT_NE(way, kWaysOut.end()) << game.describe();
        game.tap(*way);
        game.settle();
    }
    EXPECT_EQ(game.screenName(), "SceneMain") << game.describe();
}

}  // namespace kingdoms
