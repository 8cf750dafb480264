/*
 * Shows one gear for sale and buys it, for silver from the armory or for gold from the emporium.
 * The init() that ran decides which: the emporium's sets `emporiumItem_`, and the title, price
 * icon, stock line and request depend on that pointer. buy() sends the request once the warehouse
 * has room; the reply's listener brings the data up to date, and countPurchase() then counts the
 * gear and redraws the labels.
 */
#include "scenes/heroes/gear/SceneArmoryDetail.h"

#include "base/numbers.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/common/tutorial.h"
#include "scenes/heroes/gear/GearCard.h"
#include "ui/kit/Purse.h"

namespace kingdoms {
namespace {

constexpr Rect kPriceArea{44, 194, 392, 54};
// The middle of the price area, 194 + 27 = 221, on which the price, stock and button are lined up.
constexpr double kPriceRow = kPriceArea.center().y;

}  // namespace

void SceneArmoryDetail::init(const Value& entry, const GearLook& look) {
    id_ = entry["id"];
    layOut(look, entry["price"]);
}

void SceneArmoryDetail::init(data::EmporiumItem& item, const GearLook& look) {
    id_ = item.id;
    // Keeps the caller's item by address, so the item must outlive this scene; Listener1030()
    // writes the remaining stock back through it. It is set before layOut(), which already depends
    // on it.
    emporiumItem_ = &item;
    layOut(look, item.price);
}

void SceneArmoryDetail::layOut(const GearLook& look, const Value& price) {
    gearType_ = look.gearType;
    layout::addFrame(*this, _(emporiumItem_ ? "button_emporium" : "button_armory"));
    resources_ = ui->add<Purse>(client, Purse::Kind::Silver, layout::kPurse);
    inventoryLabel_ = warehouse_.addBar(ui, [this] { offerExpansion(Warehouse::Offer::Asked); });
    ui->add<GearCard>(client, look, Point{kPriceArea.x, 52})->show({});
    ui->addText(gearType_->desc, {kPriceArea.x, 166},
                layout::boxed(layout::kBody, kPriceArea.width, Align::Center));

    gameKit.well(ui, kPriceArea);
    ui->addText(_("gear_price"), {60, kPriceRow - 9}, layout::kHeading);
    layout::addPrice(libComponent, ui, {100, kPriceRow - 10}, emporiumItem_ ? icon::kGold : icon::kSilver,
                     price);
    if (emporiumItem_) {
        ui->addImage("image/gear/labelBg.png", {.x = 250, .y = kPriceRow});
        stock_ = ui->addText({}, {190, kPriceRow - 9}, layout::boxed(layout::kBody, 120, Align::Center));
    }
    libUI.newButton({.parent = ui,
                     .x = 374,
                     .y = kPriceRow,
                     .width = 104,
                     .buttonColor = ButtonColor::Green,
                     .text = _("button_buy"),
                     .onRelease = [this] { buy(); }});
    libComponent.returnButton({.parent = ui, .onRelease = [this] { goBack(); }});
    // Has to follow the building of the labels, since it uses `resources_`, `inventoryLabel_` and,
    // for the emporium, `stock_`.
    update();
    if (model.tutorialStep() == tutorial::kBuy) showGuide(23);
}

void SceneArmoryDetail::update() {
    // An item without a remaining number shows its maximum.
    if (emporiumItem_)
        stock_->setText(
            _("gear_limited", {{"remianNum", emporiumItem_->remainNum.value_or(emporiumItem_->maxNum)}}));
    updateUser();
}

void SceneArmoryDetail::updateUser() {
    resources_->refresh();
    inventoryLabel_->setText(warehouse_.filling());
}

void SceneArmoryDetail::goBack() {
    SceneBase* opener = libScene.lastInterface();
    // Leads to the city when there is no scene to go back to, and also whenever `isNewGuide` is 0,
    // even if there is one.
    if (!opener || model.getUserExtend()["isNewGuide"].toInt() == 0) return returnToCity();
    libScene.changeInterface(this, opener);
    opener->updateUser();
}

void SceneArmoryDetail::buy() {
    // A full warehouse sends no purchase: the player is offered more room instead, and has to
    // press the button again afterwards.
    if (warehouse_.isFull()) return offerExpansion(Warehouse::Offer::Full);
    const Value params{{"id", id_}};
    if (emporiumItem_)
        return model.get(protocol::C_EQUIP_EMPORIUM_BUY, this, &SceneArmoryDetail::Listener1030, params);
    // During the tutorial's buying step the purchase also carries the step that follows, so 40 is
    // sent on as 44.
    if (model.getUserExtend()["guideSteps"].toInt() == tutorial::kBuy)
        params.set("guideSteps", tutorial::kWear);
    model.get(protocol::C_EQUIP_ARMORY_BUY, this, &SceneArmoryDetail::Listener1016, params);
}

// Both stay registered (docs/architecture.md): a purchase made before the last one's reply counts too.
void SceneArmoryDetail::Listener1016(const ReplyEvent& event) {
    if (exception.throw_(event)) return;
    // Comes before countPurchase(), whose refresh reads the silver from the model.
    model.setUser(event.value["user"]);
    countPurchase();
    // The scene underneath shows the same user's data, so it is brought up to date now and not
    // just on return.
    if (SceneBase* opener = libScene.lastInterface()) opener->updateUser();
}

void SceneArmoryDetail::Listener1030(const ReplyEvent& event) {
    if (exception.throw_(event)) return;
    // The first purchase of an item without a remaining number counts down from its maximum, so 10
    // becomes 9. Subtracting as a double and saturating keeps the result within an int.
    emporiumItem_->remainNum = saturate<int>(emporiumItem_->remainNum.value_or(emporiumItem_->maxNum) - 1.0);
    countPurchase();
}

void SceneArmoryDetail::countPurchase() {
    libUI.popUpTip(_("gear_armory_purchase_success", {{"equipName", gearType_->name}}));
    // Counted before update(), which writes the warehouse's filling into the label.
    warehouse_.addOne();
    update();
}

// The plus button leaves the gold check to the server.
void SceneArmoryDetail::offerExpansion(Warehouse::Offer offer) {
    warehouse_.offerExpansion(*this, offer, /*checkGold=*/offer == Warehouse::Offer::Full,
                              [this](const ReplyEvent&) {
                                  libUI.popUpTip(_("gear_armory_add_inventory_success"));
                                  // The label holds a finished text, so the warehouse's new
                                  // filling appears only once it is set again.
                                  updateUser();
                              });
}

}  // namespace kingdoms
