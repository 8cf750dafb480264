#pragma once

#include "engine/Group.h"

namespace kingdoms {

/// A cloud that drifts across an area again and again, waiting `delay` before each pass.
class Cloud : public Group {
public:
    Cloud(Stage& stage, Size area, Millis delay);

    /// A cloud has no extent, so that a map under it keeps its own size.
    Rect localBounds() const override { return {}; }

private:
    void drift();

    Image* image_;
    Size area_;
    Millis delay_;
};

}  // namespace kingdoms
