/*
 * Plays through the adviser's guide by reading the current step off the overlay and touching the
 * place it points at. followToTheEnd repeats followOneStep while a guide is showing. Each step
 * ends by settling and waiting, so a guide that follows has time to appear before the loop looks
 * for it.
 */
#include "support/GuideJourney.h"

#include <fmt/core.h>

#include <algorithm>

#include "ui/windows/GuideOverlay.h"

namespace kingdoms {
namespace {

constexpr int kMostSteps = 20;
/// The kind of step whose frames only show something, such as a whole group of controls.
constexpr int kPointsOut = 3;
constexpr Millis kTipTime = 3000;
constexpr Millis kLongestBattle = 180'000;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

}  // namespace

void GuideJourney::followOneStep() {
    ASSERT_TRUE(waitFor("guide", kTipTime)) << "no guide on " << screenName();
    const auto* guide = dynamic_cast<const GuideOverlay*>(find("guide"));
    // The step and its name are copies, so they stay usable if the touch takes the overlay away.
    const data::GuideStep step = guide->step();
    const std::string name = fmt::format("Guide-{}-{}", guide->sequence(), guide->index());
    followed.insert(guide->sequence());

    if (step.button.empty()) {
        if (picturesSteps) picture(name);
        tap("guideBubble");
    } else {
        waitFor("guideFrame");
        if (picturesSteps) picture(name);
        const auto [left, top, width, height] = step.button.front();
        const Rect frame{left, top, width, height};
        EXPECT_TRUE(step.type == kPointsOut || framesAControl(frame)) << name << " on " << screenName();
        tapAt(frame.center());
    }
    settle();
    wait(kTipTime);
}

void GuideJourney::followToTheEnd() {
    for (int step = 0; step == 0 || shows("guide"); ++step) {
        ASSERT_LT(step, kMostSteps) << "stuck on " << screenName();
        // A failed ASSERT leaves only the function it stands in, so this wrapper is what ends the
        // loop.
        ASSERT_NO_FATAL_FAILURE(followOneStep());
    }
}

void GuideJourney::watchBattle() {
    ASSERT_EQ(screenName(), "SceneSinglePVE");
    for (Millis time = 0; time < kLongestBattle && !shows("battle_result_1"); time += 1000) skip(1000, 100);
    ASSERT_TRUE(shows("battle_result_1")) << "the battle was not won";
    wait(kTipTime);
    tapOk();
    settle();
}

bool GuideJourney::framesAControl(const Rect& frame) const {
    // The two share at least a third of the larger one, so a backdrop does not count.
    return std::ranges::any_of(controls(*stage().top()), [&](const auto& control) {
        // A 60 by 50 frame inside a 100 by 50 control shares 3000, and 9000 >= 5000 passes;
        // against a 960 by 640 backdrop, 9000 < 614400 fails.
        const Rect& area = control.second;
        return 3 * areaOf(area.intersected(frame)) >= std::max(areaOf(area), areaOf(frame));
    });
}

}  // namespace kingdoms
