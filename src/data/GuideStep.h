#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kingdoms::data {

/// A frame around a control, in content units.
struct GuideFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// A picture drawn over the screen.
struct GuideImage {
    std::string path;
    int left = 0;
    int top = 0;
};

/// One speech-bubble step of the tutorial.
struct GuideStep {
    int x = 0;  ///< top-left corner of the bubble
    int y = 0;
    std::optional<std::string> content{};  ///< none: no bubble
    /// 1 bubble only, 2 the target passes touches through, 3 red frames, 4 only the target advances, 5 second
    /// bubble.
    int type = 1;
    bool need = false;                 ///< offers no Skip button
    std::vector<GuideFrame> button{};  ///< the first frame is the touch target
    std::vector<GuideImage> img{};
    std::optional<std::string> newbie{};  ///< a guide marker that a screen copies
};

using GuideSequence = std::vector<GuideStep>;

}  // namespace kingdoms::data
