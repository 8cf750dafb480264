/*
 * Draws the grid of wares shared by the shop's pages, which supply the drawing of a ware and the
 * answer to a tap.
 */
#include "scenes/tasks/shop/ShopPage.h"

namespace kingdoms {

void ShopPage::showGrid(Value::Array wares, std::function<void(ListItem*, const Value&)> renderer,
                        std::function<void(const Value&)> onTap) {
    // Two rows of five: two cells of 75 and a gap of 8 take 158 of the list's height of 165.
    constexpr std::size_t kCellsInView = 10;
    removeNode(grid_);
    grid_ = libUI.newList({
        .parent = this,
        .x = 38,
        .y = 92,
        .width = 415,
        .height = 165,
        .cellWidth = kCell,
        .cellHeight = kCell,
        .columns = 5,
        .gapX = 8,
        .gapY = 8,
        .data = padded(std::move(wares), kCellsInView),
        .selectable = true,
        .selectedIndex = 0,
        .renderer =
            [renderer = std::move(renderer)](ListItem* cell, const Value& ware) {
                cell->addImage("image/icon/iconBg.png", {.point = Anchor::TopLeft});
                // Filler cells are not objects, so they get the background alone, and the click
                // handler ignores them by the same test.
                if (ware.isObject()) renderer(cell, ware);
            },
        .clickHandler =
            [onTap = std::move(onTap)](const ListEvent<>& event) {
                if (event.data.isObject()) onTap(event.data);
            },
    });
    // Refreshes the purse, as the reply behind this grid may have changed the user's figures.
    shop.updateUser();
}

}  // namespace kingdoms
