/*
 * Offers two amounts of spins in a selectable list and remembers the chosen one in buyNum_. OK
 * hands that number to the wheel's screen, which sends the purchase and handles its reply; this
 * window closes without waiting for it.
 */
#include "scenes/tasks/activities/SceneTurntableBuy.h"

namespace kingdoms {
namespace {

constexpr double kMiddle = 190;
// Two rows and the gap need 52 + 8 + 52 = 112 units, which fits the list's height of 116 without
// scrolling.
constexpr Size kRow{300, 52};
constexpr double kButtonRow = 194;

}  // namespace

void SceneTurntableBuy::init() {
    gameKit.titlePlate({.parent = ui, .x = kMiddle, .y = -12, .text = _("turntable_buy")});
    // The price is only text for the row. The choice passes on the count alone, so a changed price
    // here alters nothing but the display.
    libUI.newList<Offer>({
        .parent = ui,
        .x = kMiddle - kRow.width / 2,
        .y = 42,
        .width = kRow.width,
        .height = 116,
        .cellWidth = kRow.width,
        .cellHeight = kRow.height,
        .gapY = 8,
        .data = {{1, "10"}, {10, "100"}},
        .selectable = true,
        .renderer = [this](ListItem* row, const Offer& offer) { renderOffer(row, offer); },
        .changeHandler = [this](const ListEvent<Offer>& event) { buyNum_ = event.data.times; },
    });
    libComponent.okButton({
        .parent = ui,
        .x = kMiddle - 56,
        .y = kButtonRow,
        .onRelease =
            [this] {
                // The wheel's screen may be gone before this window, hence the check of the weak
                // pointer. isClosing() keeps a second press during the closing from buying twice.
                if (turntableScene_ && !isClosing()) turntableScene_->buy(buyNum_);
                close();
            },
    });
    libComponent.cancelButton(
        {.parent = ui, .x = kMiddle + 56, .y = kButtonRow, .onRelease = [this] { close(); }});
}

void SceneTurntableBuy::renderOffer(ListItem* row, const Offer& offer) {
    row->addSelectedObject(row->addImage("image/turntable/buySelected.png", {.point = Anchor::TopLeft}));
    row->addImage("image/turntable/buyUnselected.png", {.point = Anchor::TopLeft});
    row->addText(std::to_string(offer.times) + _("task_time"), {},
                 {.size = 16, .font = Font::Bold, .color = LibUI::brightYellowColor})
        ->place(Anchor::CenterLeft, 64, kRow.height / 2);
    libComponent.iconLabel({.parent = row,
                            .x = 220,
                            .y = kRow.height / 2 - 10,
                            .frame = icon::kGold,
                            .text = offer.price,
                            .offset = 3});
}

}  // namespace kingdoms
