#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// One zone of a world city's area: a map, with a bar that leads to the other zones. The zones of silver
/// mines come first, and those of the players' cities follow.
class ZoneScreen : public Screen {
public:
    using Screen::Screen;

    int cityId() const { return cityId_; }
    int zoneId() const { return zoneId_; }
    /// The number of the last zone.
    int zoneNum() const { return zoneNum_; }
    /// Goes to a zone of either kind.
    virtual void redirect(int cityId, int zone) = 0;

protected:
    /// The number of silver-mine zones.
    int silverNum() const { return silverNum_; }
    void setZone(int cityId, int zoneId);
    /// Takes in the number of player zones that a reply gives.
    void setPlayerZones(const Value& count);

    /// Returns the group to draw the zone's places into.
    Group* addMap(const std::string& picture, Size size);
    /// The top and bottom bars. Without `onSwitch` there is no button to the other kind of zone.
    void addBars(Action onSwitch, Action onReturn);
    /// A page button without an action is disabled.
    void addPaging(int shownZone, Action onPrevious, Action onNext);
    /// An action that goes to that zone.
    Action turningTo(int cityId, std::int64_t zone);

private:
    int cityId_ = 0;
    int zoneId_ = 1;
    int silverNum_ = 0;
    int zoneNum_ = 1;
};

}  // namespace kingdoms
