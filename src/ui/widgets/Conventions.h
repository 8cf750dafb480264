#pragma once

#include <string_view>

#include "base/Clock.h"
#include "base/Color.h"
#include "platform/TextShaper.h"

namespace kingdoms {

/// The colours, fonts and thresholds that all widgets share. Screens name them as `LibUI::goldColor`.
struct Conventions {
    static constexpr Color goldColor{255, 192, 0};
    static constexpr Color darkGoldColor{227, 194, 139};
    static constexpr Color yellowColor{255, 233, 14};
    static constexpr Color darkYellowColor{220, 202, 119};
    static constexpr Color brightYellowColor{242, 226, 173};
    static constexpr Color badYellowColor{235, 197, 104};
    static constexpr Color brownColor{78, 44, 28};
    static constexpr Color brownColor2{227, 194, 139};
    static constexpr Color blueColor{0, 255, 255};
    static constexpr Color redColor{255, 0, 0};
    static constexpr Color whiteColor = kWhite;
    static constexpr Color blackColor = kBlack;
    static constexpr Color greenColor{0, 255, 0};
    // A hero's three attributes.
    static constexpr Color leadershipColor{255, 190, 233};
    static constexpr Color tacticsColor{162, 228, 255};
    static constexpr Color magicColor{191, 255, 91};

    static constexpr Font defaultFont = Font::Regular;
    static constexpr Font defaultFontBold = Font::Bold;

    /// How far a finger moves before its press is given up.
    static constexpr double handMoveDistance = 8;
    /// How long a press lasts before its tip opens.
    static constexpr Millis tipWaitTime = 500;
    /// How long a button ignores touches after a click.
    static constexpr Millis CLICK_INTERVEL = 100;

    /// Carries `phase` ("open" or "close"), `text`, and `clickEvent` with the `x` and `y` of the press.
    static constexpr std::string_view EVENT_LIB_UI_TIPS = "libUITips";
    /// Sent by a button that kept a press to its end while a map's drag was open.
    static constexpr std::string_view kScrollerTouchEnd = "ScrollerContainerTouchEnd";
};

}  // namespace kingdoms
