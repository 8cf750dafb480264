#pragma once

#include "scenes/battle/playback/laneLayout.h"

namespace kingdoms {

class LibUI;

/// A troop of a lane battle: a figure for each soldier group, and its name. It is transparent until it
/// enters a lane.
class Troop : public Group {
public:
    Troop(Stage& stage, LibUI& libUI, const LaneTroop& troop, Camp side);

    const int troopId;
    const Camp camp;
    /// The units that it has walked towards the enemy.
    double pos = 0;

    std::int64_t currHp() const { return currHp_; }
    /// What it had at the start.
    std::int64_t maxHp() const { return maxHp_; }
    /// Pops the number; a soldier group that has none left is hidden. A spot without one changes nothing.
    void changeHp(int change, int spot);

    void playAction(std::string_view action);
    /// Stands every figure at rest.
    void stopAction();

    void enterAt(Point start);
    /// Where it stands, or is heading.
    Point destination() const { return destination_; }
    /// Takes the place of any march under way. On arrival the figures rest, unless they have been given
    /// something else to do meanwhile.
    void marchTo(Point point, Millis time, std::string_view gait = laneLayout::ACTION_MOVE);

private:
    struct Soldier {
        LibSprite* sprite = nullptr;
        std::int64_t currHp = 0;
        int position = 0;
    };

    void initSoldiers(std::vector<LaneSoldier> soldiers);

    std::vector<Soldier> soldiers_;
    std::int64_t currHp_ = 0;
    std::int64_t maxHp_ = 0;
    Point destination_;
    Job march_;
    bool showsGait_ = false;
};

}  // namespace kingdoms
