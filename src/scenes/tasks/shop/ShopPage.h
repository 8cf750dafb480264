#pragma once

#include "scenes/tasks/shop/SceneBox.h"
#include "ui/Panel.h"

namespace kingdoms {

/// One tab of the shop, with its grid of wares.
class ShopPage : public Panel {
public:
    ShopPage(Stage& onStage, SceneBox& of) : Panel(onStage, of.client), shop(of) {}

protected:
    static constexpr double kCell = 75;

    /// Replaces the grid. Cells that only fill it up reach neither callback.
    void showGrid(Value::Array wares, std::function<void(ListItem* cell, const Value& ware)> renderer,
                  std::function<void(const Value& ware)> onTap);
    bool hasGrid() const { return grid_; }

    SceneBox& shop;

private:
    Weak<List<>> grid_;
};

}  // namespace kingdoms
