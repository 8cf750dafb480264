/*
 * Shows one entry of the own-gear list and runs the requests that change it. init() builds all
 * controls once, and update() then fills them from the entry. A reply's listener takes the changed
 * fields into the entry with adopt() and calls update() again, so no label is changed on its own.
 * The controls for silver and for collecting share one place, as do those for sale and downgrade,
 * and update() decides which are seen. A completed sale leaves for the gear hall instead.
 */
#include "scenes/heroes/gear/SceneGearDetail.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "scenes/heroes/common/CooldownTimer.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/common/tutorial.h"
#include "scenes/heroes/gear/GearCard.h"
#include "scenes/heroes/gear/SceneGear.h"
#include "ui/ChatLink.h"
#include "ui/kit/Purse.h"

namespace kingdoms {
namespace {

constexpr Rect kCard{30, 52, 420, 104};
constexpr Rect kMagicArea{30, 160, 134, 92};
// The two rows and the gap between them are as high as the areas beside them: 45 + 2 + 45 = 92.
constexpr Rect kGoldRow{168, 160, 176, 45};
constexpr Rect kSilverRow{168, 207, 176, 45};
constexpr Rect kGainArea{348, 160, 102, 92};
// Within a row.
constexpr Point kCaption{8, 3};
constexpr Point kPrice{6, 21};
// Half of a row's height of 45, which centres the button in it.
constexpr Point kButton{153, 22.5};

constexpr int kGoldStrengtheningLevel = 31;
constexpr double kFullMagic = 100;
constexpr double kDearestFill = 15;
constexpr int kFailed = 3;
constexpr int kStillCooling = 7;

}  // namespace

void SceneGearDetail::init(const Value& entry, const GearLook& look) {
    commod_ = entry;
    look_ = look;
    layout::addFrame(*this, _("button_gear"));
    addTopBar();
    card_ = ui->add<GearCard>(client, look, kCard.topLeft(), kCard.width);
    // The badge is drawn only here; update() does not look at the hero again.
    if (userEquip()["heroId"].asInt() != 0)
        ui->addImage("image/gear/equiped.png",
                     {.x = kCard.x + 6, .y = kCard.y + 6, .point = Anchor::TopLeft});
    addMagic();
    addStrengthening();
    addGain();
    libUI.newButton({.parent = ui,
                     .x = 73,
                     .y = layout::kFooterY,
                     .width = 110,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("view_gear"),
                     .onRelease = [this] { share(); }});
    libComponent.returnButton({.parent = ui, .onRelease = [this] { toGearScene(); }});
    // This has to follow the add methods, since it writes to the nodes that they create.
    update();
    if (model.tutorialStep() == tutorial::kStrengthen) showGuide(31);
}

void SceneGearDetail::addTopBar() {
    resources_ = ui->add<Purse>(client, Purse::Kind::Silver, Point{168, layout::kHeaderY});
    // Once a speed-up is done, the whole scene is updated, which refreshes the purse as well as
    // the timer.
    couttingTime_ =
        ui->add<CooldownTimer>(client, CooldownTimerOptions{.at = {372, layout::kHeaderY},
                                                            .kind = data::COOLDOWN_ENCHANT,
                                                            .speedUp = {.textKey = "gear_quicker_cooldown",
                                                                        .checkGold = true,
                                                                        .onDone = [this] { update(); }},
                                                            .refusedKey = "user_quick_finish6"});
}

void SceneGearDetail::addMagic() {
    gameKit.well(ui, kMagicArea);
    magicBar_ = libComponent.magicBar({.parent = ui, .x = kMagicArea.x + 7, .y = kMagicArea.y + 6});
    modeButton_ = libComponent.blueSmallButton({.parent = ui,
                                                .x = kMagicArea.center().x,
                                                .y = kSilverRow.center().y,
                                                .width = 110,
                                                .text = _("button_max"),
                                                .onRelease = [this] { setUpdradeMode(); }});
}

void SceneGearDetail::addStrengthening() {
    gameKit.well(ui, kSilverRow);
    silverControls_ = ui->addGroup(kSilverRow.x, kSilverRow.y);
    silverControls_->addText(_("gear_strengthen_silver"), kCaption, layout::kHeading);
    silverPrice_ = layout::addPrice(libComponent, silverControls_, kPrice, icon::kSilver);
    fillPrice_ = layout::addPrice(libComponent, silverControls_, kPrice + Point{82, 0}, icon::kGold);
    fillPrice_->setName("fillPrice");
    upButton_ = libComponent.upButton(
        {.parent = silverControls_, .x = kButton.x, .y = kButton.y, .onRelease = [this] {
             strengthenForSilver();
         }});
    // It lies exactly over the silver controls; showExpiry() fills it only while those are hidden.
    collectGroup_ = ui->addGroup(kSilverRow.x, kSilverRow.y);

    // The row's well goes with its controls, so that a player below their level sees no empty box.
    Group* goldControls = ui->addGroup(kGoldRow.x, kGoldRow.y);
    gameKit.well(goldControls, {0, 0, kGoldRow.width, kGoldRow.height});
    goldControls->addText(_("gear_strengthen_gold"), kCaption, layout::kHeading);
    goldPrice_ = layout::addPrice(libComponent, goldControls, kPrice, icon::kGold);
    goldPrice_->setName("goldPrice");
    libComponent.upButton(
        {.parent = goldControls, .x = kButton.x, .y = kButton.y, .name = "goldUpButton", .onRelease = [this] {
             strengthenForGold();
         }});
    // The level is read once, when the scene is built.
    goldControls->setVisible(model.getUser()["level"].asInt() >= kGoldStrengtheningLevel);
}

void SceneGearDetail::addGain() {
    gameKit.well(ui, kGainArea);
    ui->addText(_("gear_gain"), kGainArea.topLeft() + kCaption, layout::kHeading);
    gain_ = layout::addPrice(libComponent, ui, kGainArea.topLeft() + kPrice, icon::kSilver);
    // Both choices get the same position, 427 across and 229.5 down, so update() must keep exactly
    // one of them visible.
    const auto addChoice = [this](const char* captionKey) {
        Group* choice = ui->addGroup(kGainArea.right() - 23, kSilverRow.center().y);
        choice->addText(_(captionKey), {-71, -9}, layout::kHeading);
        return choice;
    };
    sale_ = addChoice("button_sale");
    libComponent.sellButton({.parent = sale_, .onRelease = [this] { confirmSale(); }});
    downgrade_ = addChoice("gear_downgrade");
    libComponent.downButton({.parent = downgrade_, .onRelease = [this] { confirmDownGrade(); }});
}

// Redraws everything that depends on the entry, the user or the magic. It may run any number of
// times, since it sets values on existing nodes and showExpiry() clears its group before refilling
// it.
void SceneGearDetail::update() {
    const Value gear = userEquip();
    const int level = gear["level"].asInt();
    card_->show({.suffix = level != 0 ? fmt::format("+{}", level) : "",
                 .pieces = piecesText(gear),
                 .effectValue = gear["effectValue"].asInt(),
                 .strengthenType = tables.strengthening(commod_["type"].asInt(), commod_["color"].asInt())});
    // The silver button is enabled only when there is no pieces text to show.
    upButton_->setEnabled(piecesText(gear).empty());
    resources_->refresh();
    couttingTime_->updateFromUser();
    silverPrice_->setValue(commod_["needCoin"]);
    goldPrice_->setValue(goldUpgradeNeedCoin());
    showMagic();
    sale_->setVisible(level == 0);
    downgrade_->setVisible(level != 0);
    // The gain matches the visible choice: the sale's value at level 0, the silver for a downgrade
    // at any other level.
    gain_->setValue(level == 0 ? saleValue(*look_.gearType, gear) : demoteCoin());
    showExpiry();
}

void SceneGearDetail::toGearScene() {
    libScene.open<SceneGear>();
}

// Strengthening

Value SceneGearDetail::magic() const {
    // The magic belongs to the list's reply as a whole and not to the entry, so adopt() has no
    // part in it.
    return model[protocol::S_EQUIP_LIST]["magic"];
}

void SceneGearDetail::setUpdradeMode() {
    isFreeMode_ = !isFreeMode_;
    showMagic();
}

// In free mode the bar shows the magic as it is. Otherwise it shows a full bar and the gold for
// filling it, one per missing point up to 15: a magic of 92 costs 8, one of 40 costs 15 and not
// 60, and a full one costs 0.
void SceneGearDetail::showMagic() {
    const double value = magic()["value"].asNumber();
    magicBar_->setValue(isFreeMode_ ? value : kFullMagic, magic()["trend"]);
    fillPrice_->setValue(std::clamp(kFullMagic - value, 0.0, kDearestFill));
    fillPrice_->setVisible(!isFreeMode_);
    modeButton_->setText(_(isFreeMode_ ? "button_max" : "button_cancel"));
}

std::int64_t SceneGearDetail::goldUpgradeNeedCoin() const {
    // Without a price in the entry, it is worked out from the silver: 25000 silver gives 10 + 25 =
    // 35 gold.
    return commod_["needGoldCoin"].asLong(saturate<std::int64_t>(10 + commod_["needCoin"].asNumber() / 1000));
}

void SceneGearDetail::strengthenForSilver() {
    // The bar stands above the real magic only after showMagic() has set it to full. If the magic
    // is already at 100, the two are equal and no filling is bought, even outside free mode.
    const bool fills = magicBar_->value() > magic()["value"].asNumber();
    const Value params{{"id", userEquip()["id"]}, {"magic", magic()["value"]}, {"buyMagic", fills ? 1 : 0}};
    // This attempt also moves the tutorial on, to the step for which the gear hall shows its next
    // guide.
    if (model.tutorialStep() == tutorial::kStrengthen) params.set("guideSteps", tutorial::kStrengthened);
    model.get(protocol::C_EQUIP_STRENGTHEN, this, &SceneGearDetail::Listener1002, params);
}

void SceneGearDetail::strengthenForGold() {
    // The check uses the same price that update() puts on the label. The request never buys magic,
    // whatever mode the silver row is in.
    if (model.checkLackingGold(goldUpgradeNeedCoin())) return;
    model.get(protocol::C_EQUIP_STRENGTHEN, this, &SceneGearDetail::Listener1002,
              {{"id", userEquip()["id"]}, {"magic", magic()["value"]}, {"buyMagic", 0}, {"useGold", true}});
}

// Stays registered (docs/architecture.md): the button invites quick taps, and each may have raised the gear.
void SceneGearDetail::Listener1002(const ReplyEvent& event) {
    const int ret = event.value["ret"].asInt();
    // Nothing has been tried yet, so the entry stays as it was and the timer makes its offer
    // instead.
    if (ret == kStillCooling) {
        couttingTime_->offerAfterRefusal();
        return;
    }
    // The gold price is taken before the result is looked at, because a failed attempt can bring a
    // new one too. The gear and its silver prices are taken only after a success.
    adopt(event.value, {"needGoldCoin"});
    // A failed attempt is an ordinary result with its own tip, so it is sorted out before
    // exception.throw_ deals with refusals.
    if (ret == kFailed) {
        libUI.popUpTip(_("gear_strengthen_failed"));
    } else {
        if (exception.throw_(event)) return;
        adopt(event.value, {"userEquip", "demoteCoin", "needCoin"});
        libUI.popUpTip(_("gear_strengthen_succeed"));
    }
    update();
}

void SceneGearDetail::adopt(const Value& reply, std::initializer_list<const char*> fields) {
    for (const char* field : fields) {
        // A field that the reply leaves out keeps its last value, so one list of names serves
        // replies that carry only some of them.
        if (reply.has(field)) commod_.set(field, reply[field]);
    }
}

// Downgrade, sale, collection and the link

std::int64_t SceneGearDetail::demoteCoin() const {
    // A negative amount counts as 0, both in the gain and in the confirm's text.
    return std::max<std::int64_t>(0, commod_["demoteCoin"].asLong());
}

void SceneGearDetail::confirmDownGrade() {
    // The request goes out only on confirmation, and the gear's id is read at that moment.
    libUI.newConfirm(this, _("gear_downgrade_silver", {{"demoteCoin", demoteCoin()}}), [this] {
        model.get(protocol::C_EQUIP_LOAWERGRADE, this, &SceneGearDetail::Listener1006,
                  {{"id", userEquip()["id"]}});
    });
}

void SceneGearDetail::Listener1006(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // All prices depend on the level, so they are taken together with the gear. If it is back at
    // level 0, update() offers the sale again.
    adopt(event.value, {"needGoldCoin", "userEquip", "needCoin", "demoteCoin"});
    update();
}

void SceneGearDetail::confirmSale() {
    libUI.newConfirm(this, _("sellGear", {{"gaerName", look_.gearType->name}}), [this] {
        model.get(protocol::C_EQUIP_SELL, this, &SceneGearDetail::Listener1024, {{"id", userEquip()["id"]}});
    });
}

void SceneGearDetail::Listener1024(const ReplyEvent& event) {
    stopListening(event);
    // The sold gear has nothing left to show here. After a refusal the scene stays open.
    if (!exception.throw_(event)) toGearScene();
}

// Gear with an expiry time can't be strengthened for silver until it is collected: its row shows
// the time left and the collect button instead. A time of 0 means that it does not expire.
void SceneGearDetail::showExpiry() {
    const Value expireTime = userEquip()["expireTime"];
    const bool expires = expireTime.asNumber() != 0;
    silverControls_->setVisible(!expires);
    // Emptied on each call, or every update would lay another timer and button over the last.
    collectGroup_->removeChildren();
    if (!expires) return;
    libComponent.timerLabel({.parent = collectGroup_,
                             .x = kPrice.x,
                             .y = kPrice.y,
                             .timestamp = utils.secondsUntil(expireTime),
                             .fontSize = 14,
                             .textColor = LibUI::redColor});
    libComponent.collectButton(
        {.parent = collectGroup_, .x = kButton.x, .y = kButton.y, .onRelease = [this] { collect(); }});
}

void SceneGearDetail::collect() {
    if (!warehouse_.isFull())
        return model.get(protocol::C_EQUIP_RECEIVE, this, &SceneGearDetail::Listener1026,
                         {{"id", commod_["id"]}});
    // The expansion does not collect the gear by itself; the player has to tap the button again
    // afterwards.
    warehouse_.offerExpansion(*this, Warehouse::Offer::Full, /*checkGold=*/true, [this](const ReplyEvent&) {
        libUI.newAlert(_("gear_armory_add_inventory_success"));
    });
}

void SceneGearDetail::Listener1026(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // The new gear brings its own expiry time, from which update() decides whether the silver
    // controls return.
    adopt(event.value, {"userEquip"});
    update();
}

void SceneGearDetail::share() {
    // The link carries the effect value of the moment, so it is built on each tap.
    const std::string link =
        ChatLink::gear(*look_.gearType, *look_.colorType, commod_["type"], userEquip()["effectValue"]);
    libScene.changeInterface(this, navigator.sceneChat(link));
}

}  // namespace kingdoms
