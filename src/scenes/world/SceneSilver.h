/*
 * Declares the screen of a mine zone, whose container_ is null until init makes the map, so
 * addMine may run only after that.
 */
#pragma once

#include "scenes/world/ZoneScreen.h"

namespace kingdoms {

/// A zone of silver mines.
class SceneSilver : public ZoneScreen {
public:
    using ZoneScreen::ZoneScreen;

    void init(int cityId, int zoneId = 1);
    void redirect(int cityId, int zone) override;

private:
    void Listener604(const ReplyEvent& event);
    void addMine(const Value& mine, int cityId, int zoneId, const Value& serverTime);

    Group* container_ = nullptr;
};

}  // namespace kingdoms
