/*
 * Lets the player choose with a slider how many of one box to buy, and sends the order. The
 * slider's handler keeps buyNum_ and totalCost_ in step with the two figures on screen, and buy()
 * works from those fields alone. After the purchase the player is taken back to the store's shelf.
 */
#include "scenes/tasks/shop/SceneStoreBoxDetail.h"

#include "base/numbers.h"

namespace kingdoms {
namespace {

// Caps the slider for boxes without a limit; for the others it ends at the number left.
constexpr int kMostAtOnce = 9999;
constexpr double kButtonRow = 290;

}  // namespace

void SceneStoreBoxDetail::init(const Value& box) {
    // stockLine(), addSlider() and buy() all read box_, so it is set before anything is drawn.
    box_ = box;
    addSheet(box, SceneBox::Shelf::Store);
    addFact(0, stockLine());
    addFact(1, _("user_box_price") + box["price"].asText());
    addSlider();
    libComponent.greenButton(
        {.parent = ui, .x = 346, .y = kButtonRow, .text = _("button_buy"), .onRelease = [this] { buy(); }});
}

// With 3 left of 10, a limited box shows "3/10" after the caption for its kind of limit. A type
// outside the enum gets the general storage caption with the same figures.
std::string SceneStoreBoxDetail::stockLine() const {
    const std::string stock = box_["remainNum"].asText() + "/" + box_["limitMax"].asText();
    switch (box_["limitType"].asInt()) {
        case kUnlimited: return _("user_box_storage") + _("user_box_limitless");
        case kPerPlayer: return _("user_box_user_limit") + stock;
        case kPerServer: return _("user_box_server_limit") + stock;
        default: return _("user_box_storage") + stock;
    }
}

void SceneStoreBoxDetail::addSlider() {
    const TextStyle caption{.color = LibUI::darkGoldColor, .shadow = kBlack};
    ui->addText(_("box_buy_num"), {42, 226}, caption);
    Text* count = ui->addText("", {134, 224}, {.size = 16, .font = Font::Bold});
    ui->addText(_("box_buy_cost"), {42, kButtonRow - 10}, caption);
    IconLabel* total = libComponent.iconLabel(
        {.parent = ui, .x = 130, .y = kButtonRow - 10, .frame = icon::kGold, .offset = 3});

    // The tenth beyond the limit makes the far end round down to the limit itself.
    const int limiteNum = box_["limitType"].asInt() == kUnlimited ? kMostAtOnce : box_["remainNum"].asInt();
    // With 5 boxes left the slider runs to 5.1, and its far end gives 5.
    libComponent.newHSlider({
        .parent = ui,
        .x = 200,
        .y = 218,
        .track = "image/treasure/sliderMaxBg.png",
        .thumbDefault = "image/treasure/pointer.png",
        .thumbOver = "image/treasure/pointer.png",
        .isPointer = true,
        .color = true,
        .maxValue = limiteNum + 0.1,
        .value = 0,
        .name = "countSlider",
        .onEvent =
            [this, count, total](const SliderEvent& event) {
                // The slider's value is fractional, and the cost is worked out from the whole
                // number: at a price of 20, a value of 3.7 means 3 boxes for 60.
                buyNum_ = saturate<int>(event.value);
                totalCost_ = buyNum_ * box_["price"].asNumber();
                count->setText(std::to_string(buyNum_));
                total->setValue(totalCost_);
            },
    });
}

// Until the slider is moved, both the number and the cost are 0, so the check for gold has nothing
// to object to and the alert about the number answers the tap. The order carries the number but no
// price.
void SceneStoreBoxDetail::buy() {
    if (model.checkLackingGold(totalCost_)) return;
    if (buyNum_ < 1) {
        libUI.newAlert(_("box_buy_num_err"));
        return;
    }
    act(protocol::C_BOX_BUY, {{"treasureboxid", box_["id"]}, {"num", buyNum_}}, [this] {
        toShop();
        libUI.popUpTip(_("box_buy_ok"));
    });
}

}  // namespace kingdoms
