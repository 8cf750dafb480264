/*
 * Pins the world's rules for investment prices, attack levels and mine output with values around
 * the points where the results change.
 */
#include <gtest/gtest.h>

#include "data/world.h"

namespace kingdoms::data {
namespace {

TEST(WorldRules, PricesInvestments) {
    EXPECT_EQ(investmentSilver(1000, 5), 8000);
    EXPECT_EQ(investmentSilver(2000, 10), 17000);
    EXPECT_EQ(investmentSilver(1005, 10), 16000) << "the base drops its fraction";
    EXPECT_EQ(investmentSilver(995, 1), 1599);
}

TEST(WorldRules, AllowsAttacksWithinLevelBands) {
    struct Case {
        int level, weakest, strongest;
    };
    // A range whose weakest exceeds its strongest is empty: levels 20 and 121 may attack nobody.
    // Level 75 may attack owners from 41 to 80.
    for (const Case& band : {Case{20, 1, 0},
                             {21, 21, 30},
                             {35, 31, 40},
                             {45, 41, 60},
                             {75, 41, 80},
                             {100, 61, 120},
                             {121, 1, 0}}) {
        // Running to 130 also covers owners above 120, the highest bound listed.
        for (int owner = 1; owner <= 130; ++owner) {
            EXPECT_EQ(canFight(band.level, owner), owner >= band.weakest && owner <= band.strongest)
                << band.level << " against " << owner;
        }
    }
}

TEST(WorldRules, LowersAMinesOutputAsItFills) {
    // With a full output of 100 the result reads as a percentage. Pairs such as 30 and 31, or 129
    // and 130, stand on both sides of a step.
    const std::pair<int, int> cases[] = {{30, 100}, {31, 80},  {100, 80}, {105, 0}, {110, 50},
                                         {129, 50}, {130, 40}, {150, 40}, {151, 20}};
    for (const auto& [players, percent] : cases) EXPECT_EQ(mineOutput(players, 100), percent) << players;
    EXPECT_EQ(mineOutput(3, 0), 0);
}

}  // namespace
}  // namespace kingdoms::data
