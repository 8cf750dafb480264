#pragma once

#include "scenes/heroes/gear/GearLook.h"
#include "scenes/heroes/gear/SceneGear.h"
#include "ui/TabPage.h"

namespace kingdoms {

/// A tab of the gear hall: a grid of square cells, drawn from a stored reply.
class GearPage : public TabPage {
public:
    GearPage(Stage& onStage, SceneGear& ofHall) : TabPage(onStage, ofHall), hall(ofHall) {}

protected:
    static constexpr double kCell = 75;
    static constexpr Rect kPicture{2.5, 2.5, 70, 70};

    using Renderer = std::function<void(ListItem* cell, const Value& entry)>;

    /// Replaces the grid by one of five columns and at least two rows.
    void showGearGrid(std::vector<Value> entries, const Renderer& renderer,
                      const std::function<void(const Value&)>& open);
    static void addBackground(ListItem* cell);
    /// The picture at `pictureSize` in its quality's frame (at `frameSize` when set), and the name as the
    /// cell's tip.
    void addGear(ListItem* cell, const GearLook& look, Units pictureSize = kPicture.width,
                 Units frameSize = 0);
    static void addPressedLook(ListItem* cell);

    SceneGear& hall;
    Weak<Node> grid;
};

}  // namespace kingdoms
