#pragma once

#include "support/Journey.h"

namespace kingdoms {

/// A journey that leads through battles.
class BattlesJourney : public Journey {
protected:
    /// Pans the campaign map until the army is in view, and taps it.
    void tapArmy(int armyId) {
        const std::string name = "army" + std::to_string(armyId);
        for (int pans = 0; pans < 8 && findAnywhere(name); ++pans) {
            const double x = findAnywhere(name)->contentBounds().center().x;
            if (x > 40 && x < 420) break;
            drag({240, 262}, {x > 240 ? 40.0 : 440.0, 262});
        }
        tap(name);
        settle();
    }

    void openCampaigns() { open(navigator.sceneBattlefield()); }

    void skipToResult(std::string_view playback) {
        waitFor(kSkip);
        EXPECT_EQ(screenName(), playback);
        tap(kSkip);
        waitFor("button_replay");
    }
    /// Skips the playback on show, and confirms its result.
    void passBattle(std::string_view playback) {
        skipToResult(playback);
        tapOk();
        settle();
    }

    static constexpr const char* kBack = "battlefieldButton1";
    static constexpr const char* kSkip = "battlefieldButton4";
};

}  // namespace kingdoms
