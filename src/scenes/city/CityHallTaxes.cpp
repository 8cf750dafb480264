/*
 * Draws two cards side by side, a levy with a cooldown and a forced levy paid for in gold, and
 * carries both out through server requests. The reply handlers write into labels that the card
 * builders create, so initTaxes builds both cards before it asks for the prices. A levy updates
 * the count and the countdown, while a forced levy brings the user's new state and the next
 * prices. A levy refused during the cooldown leads to the same speed-up offer as the button beside
 * the countdown.
 */
#include "scenes/city/CityHallTaxes.h"

#include "base/log.h"
#include "base/numbers.h"

namespace kingdoms {
namespace {

constexpr Size kCard{208, 198};
constexpr double kCardTop = 54;
constexpr double kLevyCard = 26;
constexpr double kForcedCard = 246;
constexpr double kButtonRow = 227;

constexpr int kStillCooling = 2;
constexpr int kLeviesPerDay = 50;
constexpr int kStepAfterLevy = 70;

}  // namespace

void CityHallTaxes::initTaxes() {
    for (const double x : {kLevyCard, kForcedCard}) {
        libComponent.contentBgContainer({.parent = this,
                                         .x = x,
                                         .y = kCardTop,
                                         .point = Anchor::TopLeft,
                                         .width = kCard.width,
                                         .height = kCard.height});
    }
    addLevyCard();
    addForcedLevyCard();

    // Without a cooldown the id stays an empty value, which speedUp then hands on together with
    // evenWithoutId.
    if (const auto cooldown = model.getCooldownTime(data::COOLDOWN_LEVY)) {
        taxesCooldownId_ = cooldown->id;
        update(cooldown->time);
    }
    model.get(protocol::C_MAINCITY_LEVYVIEW, this, &CityHallTaxes::Listener314);
    hall_.waitFor(protocol::S_MAINCITY_LEVYVIEW);
}

void CityHallTaxes::addLevyCard() {
    const double middle = kLevyCard + kCard.width / 2;
    addImage("image/city/levy.png", {.x = middle, .y = 95});
    taxesCollectLabelPart1_ =
        libUI.newLabel({.parent = this, .x = kLevyCard, .y = 132, .size = 13, .bounds = {{}, kCard}});
    showLevyCount();
    libUI.newLabel({.parent = this,
                    .x = kLevyCard + 18,
                    .y = 154,
                    .text = _("city_taxes_collect_part2"),
                    .size = 13,
                    .align = Align::Left});
    taxesSilverLabel_ = libComponent.iconLabel(
        {.parent = this, .x = middle + 10, .y = 153, .frame = icon::kSilver, .offset = 2});
    libComponent.defaultButton({.parent = this,
                                .x = middle,
                                .y = kButtonRow,
                                .width = 116,
                                .text = _("button_collect"),
                                .onRelease = [this] { levy(); }});
}

void CityHallTaxes::addForcedLevyCard() {
    const double middle = kForcedCard + kCard.width / 2;
    addImage("image/city/forcedLevy.png", {.x = middle, .y = 95});
    addText(
        _("city_impose_note"), {kForcedCard + 16, 132},
        {.size = 13, .color = LibUI::brightYellowColor, .width = kCard.width - 32, .align = Align::Center});
    coinLabel_ = libComponent.iconLabel(
        {.parent = this, .x = middle - 20, .y = 180, .frame = icon::kGold, .offset = 2});
    libComponent.defaultButton({.parent = this,
                                .x = middle,
                                .y = kButtonRow,
                                .width = 116,
                                .text = _("city_impose"),
                                .onRelease = [this] { forceLevy(); }});
}

// Without a total it is worked out as levies done plus levies left: 3 done and 47 left show 50.
// The sum saturates, so that huge counts cannot overflow.
void CityHallTaxes::showLevyCount(std::optional<int> total) {
    const Value extend = model.getUserExtend();
    const int remaining = extend["levyTimesRemaining"].asInt();
    taxesCollectLabelPart1_->setText(
        _("city_taxes_collect_part1",
          {{"levyTimesRemaining", remaining},
           {"levyTimes", total.value_or(saturatingAdd(extend["levyTimes"].asInt(), remaining))}}));
}

void CityHallTaxes::showPrices(const Value& silver, const Value& gold) {
    taxesSilverLabel_->setValue(silver);
    coinLabel_->setValue(gold);
    // The old price is the fallback, so a reply without a gold price leaves in place what
    // forceLevy checks against.
    levyCoin_ = gold.asLong(levyCoin_);
}

// Takes the old countdown away first, so that repeated calls do not stack two. The argument feeds
// the clock alone; whether there is a countdown, and in which colour, comes from the model's
// cooldown, and with none or a time of 0 the card stays bare.
void CityHallTaxes::update(Seconds endTime) {
    removeNode(taxesCdLabel_);
    const auto cooldown = model.getCooldownTime(data::COOLDOWN_LEVY);
    if (!cooldown || cooldown->time == 0) return;

    taxesCdLabel_ = addGroup(kLevyCard + 48, 180);
    libComponent.smallQuickButton(
        {.parent = taxesCdLabel_, .x = 100, .y = 10, .onRelease = [this] { speedUp(); }});
    // The label counts down seconds left, so the end time is converted first. When it completes
    // the whole group goes, the speed-up button with it.
    libComponent.timerLabel({.parent = taxesCdLabel_,
                             .timestamp = utils.secondsUntil(Value(endTime)),
                             .fontSize = 14,
                             .textColor = cooldown->getColor(),
                             .completeHandler = [this] { removeNode(taxesCdLabel_); }});
}

void CityHallTaxes::Listener314(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // `levyCoin` in this reply is the silver amount, whereas the member levyCoin_ takes the gold
    // price.
    showPrices(event.value["res"]["levyCoin"], event.value["res"]["gold"]);
}

void CityHallTaxes::levy() {
    // At tutorial step 61 the request carries 70 as `guideSteps`; at other steps it carries an
    // empty value.
    const Value nextStep = model.tutorialStep() == kLevyStep ? Value(kStepAfterLevy) : Value();
    model.get(protocol::C_MAINCITY_LEVY, this, &CityHallTaxes::Listener310, {{"guideSteps", nextStep}});
}

void CityHallTaxes::Listener310(const ReplyEvent& event) {
    stopListening(event);
    // Comes before throw_, which could end the handler as an error before the speed-up is offered.
    if (event.value["ret"].asInt() == kStillCooling) return speedUp();
    if (exception.throw_(event)) return;

    log::info(std::to_string(model.getUserExtend()["levyTimesRemaining"].asInt()));
    showLevyCount(kLeviesPerDay);
    update(event.value["userTime"]["time"].asLong());
    hall_.refreshTopBar();
    if (const Value bonus = event.value["allianceTechCoin"]; bonus.asNumber() > 0) {
        libUI.popUpTip(_("city_taxes_alliance", {{"num", bonus}}));
    }
}

void CityHallTaxes::forceLevy() {
    // Checked before sending, against the last price showPrices stored, or 2 until a first one has
    // come.
    if (model.checkLackingGold(levyCoin_)) return;
    model.get(protocol::C_MAINCITY_ENFORCELEVY, this, &CityHallTaxes::Listener312);
}

void CityHallTaxes::Listener312(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // Stored before refreshTopBar, which shows the user's silver and gold as they stand.
    model.setUser(event.value["user"]);
    showPrices(event.value["nextlevyCoin"], event.value["nextGold"]);
    hall_.refreshTopBar();
    showLevyCount();
}

void CityHallTaxes::speedUp() {
    libComponent.speedUp(this, {
                                   .id = taxesCooldownId_,
                                   .evenWithoutId = true,
                                   .textKey = "hero_clear_cd",
                                   .checkGold = true,
                                   .onDone =
                                       [this] {
                                           removeNode(taxesCdLabel_);
                                           hall_.refreshTopBar();
                                       },
                               });
}

}  // namespace kingdoms
