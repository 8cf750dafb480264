/*
 * Builds one hidden button for each order in the table, then shows those that the state holds and
 * frames the chosen one. A press only reports the order through onSelect; showing and highlighting
 * are separate calls left to the owner, so hiding a button does not take the highlight off it.
 */
#include "scenes/world/mineWar/MineWarOrderMenu.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

constexpr Point kFirstButton{454, 82};
constexpr double kPitch = 50;

}  // namespace

MineWarOrderMenu::MineWarOrderMenu(Stage& onStage, Client& of, const std::function<void(Order)>& onSelect)
    : Panel(onStage, of) {
    for (const data::MineWarOrder& row : tables.mineWarOrders) {
        // The ids in the table must equal the values of the enum: row 2 becomes Order::Ambush.
        const auto order = static_cast<Order>(row.id);
        // The place depends on the id alone: row 3 sits at y = 82 + 50 * 2 = 182, and orders that
        // are not held leave gaps.
        Button* button = libUI.newImageButton({.parent = this,
                                               .x = kFirstButton.x,
                                               .y = kFirstButton.y + kPitch * (row.id - 1),
                                               .imgPath = fmt::format("image/mineWars/action_{}.png", row.id),
                                               .text = _(fmt::format("mineWar_order_{}", row.id)),
                                               .size = 9,
                                               .textColor = kWhite,
                                               .offset = 14,
                                               .tip = row.desc,
                                               .name = fmt::format("order{}", row.id),
                                               .onRelease = [onSelect, order] {
                                                   onSelect(order);
                                                   return true;
                                               }});
        button->setVisible(false);
        buttons_[order] = button;
    }
    highlight_ = addImage("image/dialog/itemOver.png");
    highlight(Order::None);
}

void MineWarOrderMenu::showOrders(const MineWarState& state) {
    for (const auto& [order, button] : buttons_) button->setVisible(state.holds(order));
}

// An order without a button, such as None, hides the frame.
void MineWarOrderMenu::highlight(Order order) {
    const auto found = buttons_.find(order);
    highlight_->setVisible(found != buttons_.end());
    if (found != buttons_.end()) highlight_->setPosition(found->second->position());
}

}  // namespace kingdoms
