/*
 * Offers the store's gold products in a grid of three columns and starts the purchase of the one
 * whose button is tapped. The list is taken from LibStore once, when the screen is built. The
 * amount shown on a cell is cut out of the product's title, while its price and picture come from
 * fields of their own.
 */
#include "scenes/tasks/shop/ScenePrepaid.h"

#include <fmt/core.h>

#include <algorithm>

namespace kingdoms {

void ScenePrepaid::init() {
    addFrame();
    libUI.newLabel({.parent = ui,
                    .y = 7,
                    .text = _("prepaid_title"),
                    .size = 20,
                    .font = Font::Bold,
                    .textColor = LibUI::goldColor,
                    .shadowColor = kBlack,
                    .bounds = kContentArea});
    ui->addText(_("prepaid_currGold"), {}, {.size = 13, .color = LibUI::darkGoldColor})
        ->place(Anchor::CenterRight, 376, 22);
    goldLabel_ = libComponent.iconLabel({.parent = ui, .x = 380, .y = 12, .frame = icon::kGold, .offset = 2});
    // updateGold() uses goldLabel_ without a check, so the label has to exist by now.
    updateGold();

    libUI.newList<Product>({
        .parent = ui,
        .x = 28,
        .y = 58,
        .width = 425,
        .height = 195,
        .cellWidth = 140,
        .cellHeight = 95,
        .columns = 3,
        .gapX = 2,
        .data = {LibStore::products.begin(), LibStore::products.end()},
        .renderer = [this](ListItem* cell, const Product& product) { productRenderer(cell, product); },
    });
    ui->addText(_("prepaid_remind"), {},
                {.size = 12, .color = LibUI::brightYellowColor, .shadow = kBlack, .width = 370})
        ->place(Anchor::CenterLeft, 20, 291);
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});
}

void ScenePrepaid::productRenderer(ListItem* cell, const Product& product) {
    cell->addImage("image/prepaid/itemBg.png", {.point = Anchor::TopLeft});
    cell->addImage(fmt::format("image/prepaid/{}.png", product.index), {.x = 44, .y = 32});
    cell->addText(fmt::format("×{}", goldAmount(product.title)), {82, 23},
                  {.size = 15, .font = Font::Bold, .color = {255, 216, 0}, .shadow = kBlack});
    // The handler captures the product by value, since it runs long after this call, when the
    // reference may no longer be valid.
    libComponent.redSmallButton({.parent = cell,
                                 .x = 70,
                                 .y = 73,
                                 .height = 30,
                                 .text = fmt::format("${}", product.price),
                                 .onRelease = [this, product] { purchase(product); }});
}

// The view runs from the first digit to the next character that is not one: "Pack of 60 (+5)"
// gives "60". Without a digit both ends are the end of the title, and the view is empty. It points
// into the title and copies nothing, so it must not outlive the title's characters.
std::string_view ScenePrepaid::goldAmount(std::string_view title) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::ranges::find_if(title, isDigit);
    const auto last = std::find_if_not(first, title.end(), isDigit);
    return {first, last};
}

// The store takes a moment to respond, and a second tap in that time would start another purchase.
// An area over the whole stage therefore swallows touches for 3000 milliseconds and then removes
// itself, whatever has become of the purchase. It is in place before the store is called.
void ScenePrepaid::purchase(const Product& product) {
    constexpr Millis kBlockTime = 3000;
    stage.setBusy(true);
    Shape* block = ui->addRect(Stage::kEverywhere, {.fill = {255, 0, 0, 5}});
    block->swallowTouches();
    block->after(kBlockTime, [block] { block->removeSelf(); });
    client.libStore.store().purchase(std::string(product.productIdentifier));
}

}  // namespace kingdoms
