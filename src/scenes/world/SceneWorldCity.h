#pragma once

#include "scenes/world/PlaceScreen.h"

namespace kingdoms {

/// One city of the world map: enter it, move there, invest in it or invade it.
class SceneWorldCity : public PlaceScreen {
public:
    using PlaceScreen::PlaceScreen;

    /// `city` is its record within the world info.
    void init(const Value& city, const data::WorldCity& cityType);

private:
    void Listener916(const ReplyEvent& event);
    void addActions(const Value& detail);
    void addMoveCountdown();
    void openArea(Action onReturn);
    void Listener904(const ReplyEvent& event);
    void Listener920(const ReplyEvent& event);

    Value city_;
    const data::WorldCity* cityType_ = nullptr;
    /// As the city's detail names it.
    int cityId_ = 0;
    Label* prosperity_ = nullptr;
    Label* allegiance_ = nullptr;
    Label* reserves_ = nullptr;
    Label* price_ = nullptr;
    Text* desc_ = nullptr;
};

}  // namespace kingdoms
