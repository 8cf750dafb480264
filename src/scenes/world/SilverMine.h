#pragma once

#include "scenes/world/PlaceScreen.h"

namespace kingdoms {

/// One silver mine: occupy it by battle, or give up the player's own.
class SilverMine : public PlaceScreen {
public:
    using PlaceScreen::PlaceScreen;

    /// A column of two frames.
    static std::string picture(int silverType);

    /// `mine` is a record of the zone's reply, with that reply's time as its `unixtime`.
    void init(const Value& mine, int cityId, int zoneId);

private:
    void addTitle();
    void addInfo();
    /// A return action, which outlives this screen.
    Action openingZone() const;

    void occupy();
    void Listener610(const ReplyEvent& event);
    void confirmAbandon();
    void Listener614(const ReplyEvent& event);

    Value silverInfo_;
    int cityId_ = 0;
    int zoneId_ = 0;
};

}  // namespace kingdoms
