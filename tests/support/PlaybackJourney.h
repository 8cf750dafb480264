#pragma once

#include "support/Journey.h"

namespace kingdoms {

/// A player in the city, who watches battles laid over it.
class PlaybackJourney : public Journey {
protected:
    static constexpr const char* kSkip = "battlefieldButton4";
    static constexpr const char* kResult = "image/battlefield/resultBg.png";

    PlaybackJourney() : player(startInCity(12)) {}

    std::string store(std::string_view json) {
        return world().storeReport(standin::ReportKind::Single, Value::parse(json).value());
    }
    /// A return action that counts its calls and uncovers the city.
    Action closing() {
        return [this] {
            ++returns;
            libScene.removeOverlays();
        };
    }
    /// Lays the playback over the city in place of the last, and waits for its report.
    void watch(SceneBase* playback) {
        libScene.removeOverlays();
        libScene.overlay(playback);
        waitFor(kSkip);
        start_ = sharedClock()->elapsed();
        waitUntil([this] { return !shows(kResult); });
    }
    /// Lets the playback run until that long after its report came.
    void waitUntilTime(Millis time) { wait(start_ + time - sharedClock()->elapsed()); }
    /// The centre of a picture, from the result window's corner.
    Point placeInWindow(std::string_view path) const {
        const Node* node = find(path);
        return node ? node->position() : Point();
    }

    standin::Player& player;
    int returns = 0;

private:
    Millis start_ = 0;
};

}  // namespace kingdoms
