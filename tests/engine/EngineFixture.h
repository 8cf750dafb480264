#pragma once

#include <gmock/gmock.h>

#include "support/Driver.h"

namespace kingdoms {

/// A bare stage, with a log of who heard which touch.
class EngineFixture : public testing::Test {
protected:
    /// A rectangle that notes the touches it hears as "name:phase".
    Shape* addProbe(Group* parent, const std::string& name, const Rect& area, bool consumes = false) {
        Shape* probe = parent->addRect(area, {});
        probe->onTouch([this, name, consumes](const TouchEvent& event) {
            note(name, event);
            return consumes;
        });
        return probe;
    }

    void note(const std::string& name, const TouchEvent& event) {
        constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
        heard.push_back(name + ":" + kPhases.at(static_cast<int>(event.phase)));
    }

    /// The colour on screen at a content point, as 0xRRGGBB.
    std::uint32_t colorAt(Point point) {
        const Point pixel = stage.toPixels().map(point);
        return driver.capture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & 0xffffff;
    }

    TestPlatform platform;
    Stage stage{platform.get(), 1};
    Driver driver{platform, stage};
    Group* root = stage.root();
    std::vector<std::string> heard;
};

}  // namespace kingdoms
