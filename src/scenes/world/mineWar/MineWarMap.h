#pragma once

#include <map>

#include "scenes/world/mineWar/MineWarCell.h"
#include "scenes/world/mineWar/MineWarState.h"
#include "scenes/world/mineWar/Projection.h"

namespace kingdoms {

/// What lies on the mine war's map: the cells, the hero, and the controls and countdowns that follow the
/// hero.
class MineWarMap : public Panel {
public:
    using CellAction = std::function<void(const data::MineCell&)>;

    struct Actions {
        CellAction onMove;
        CellAction onAttack;
        Action onDig;
        Action onLookAround;
        /// The hero has come to stand on that cell.
        CellAction onArrive;
    };

    static constexpr Projection kProjection{.START_X = 620, .START_Y = 83, .RX = 160, .RY = 80};

    /// Draws the cells, with the hero on `home`. The state and the view must last as long as the map.
    MineWarMap(Stage& onStage, Client& of, const MineWarState& state, MapViewport& view,
               const std::vector<data::MineCell*>& cells, const data::MineCell& home, Actions actions);

    const MineWarState& state() const { return state_; }
    const Actions& actions() const { return actions_; }
    /// Reaches this map's cells only.
    EventBus& bus() { return bus_; }
    int countryId() const { return countryId_; }
    const data::MineCell& home() const { return home_; }
    const data::MineCell& currentMine() const { return *currentMine_; }
    /// Where the hero stands, or is walking to.
    const data::MineCell& destination() const { return *destination_; }
    /// Whether the walk countdown runs.
    bool isResting() const { return walkCDTimer_ != nullptr; }

    /// Dispatches an event that names the hero's cell.
    void tellCells(std::string_view event);
    /// Turns the hero towards a cell and starts the walking animation.
    void face(const data::MineCell& target);
    /// Moves the hero, who then rests for what remains of `seconds`.
    void moveTo(const data::MineCell& mine, Seconds seconds, bool instant = false);

    /// With 0 seconds or fewer, digging is possible at once.
    void startDigCountdown(Seconds seconds);
    // These two change nothing unless the dig countdown runs.
    void setDigCountdown(Seconds seconds);
    void prolongDigCountdown(Seconds seconds);

    /// A one-line tip over the hero, or over a cell. Tips that come close together may overlap.
    void popTip(const std::string& message, Color color = kWhite, const data::MineCell* over = nullptr);
    /// Shows for a while how full a cell is. The labels of several looks may lie over each other.
    void showOccupancy(const data::MineCell& mine, const Value& players);

private:
    void drawMine(data::MineCell& mine);
    void addDigGroup();
    void addHero();
    void arrive(Seconds seconds);
    void walkCD(Seconds seconds);
    void enableDigging();

    const MineWarState& state_;
    MapViewport& view_;
    const data::MineCell& home_;
    const int countryId_;
    const Actions actions_;
    EventBus bus_;

    const data::MineCell* currentMine_;
    const data::MineCell* destination_;
    Sprite* hero_ = nullptr;
    Job walk_;
    Group* digGroup_ = nullptr;
    Button* digButton_ = nullptr;
    TimerLabel* digCDTimer_ = nullptr;
    Weak<TimerLabel> walkCDTimer_;
};

}  // namespace kingdoms
