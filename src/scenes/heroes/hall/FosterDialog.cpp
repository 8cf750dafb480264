/*
 * Lets the player pay for a roll of new hero attributes and then take them or keep the old ones.
 * The dialog is in one of two states, choosing a kind with its price or deciding on a roll, and
 * showDecisionButtons switches between them. foster leads through the hall's listener to
 * beginDeciding; accept and keep send the decision, and their listeners bring the foster button
 * back once the server has agreed. hero_ stays as it was at opening; later values are drawn
 * straight from the replies.
 */
#include "scenes/heroes/hall/FosterDialog.h"

#include <fmt/core.h>

#include "scenes/heroes/common/HeroCard.h"
#include "scenes/heroes/common/layout.h"

namespace kingdoms {
namespace {

constexpr std::array kKindCaptions{"hero_normal", "hero_advanced", "hero_royal", "hero_divine"};
// Kinds count from 1 in the order of the captions; the first is paid in exploit, the others in
// gold.
constexpr int kExploitKind = 1;
constexpr int kExploitPerLevel = 4;
/// How far a bonus may exceed the hero's level.
constexpr std::int64_t elightenMaxValue = 20;
constexpr Size kValuePanel{170, 120};
constexpr double kButtonRow = 254;

constexpr const char* kAtCap = "image/hero/lock.png";
constexpr const char* kLower = "image/hero/u31_original.png";
constexpr const char* kHigher = "image/hero/u32_original.png";

std::int64_t capOf(const Value& hero) {
    // At level 35 a bonus may reach 55; with a type value of 60, the cap mark appears from 115 on.
    return hero["level"].asInt() + elightenMaxValue;
}

}  // namespace

FosterDialog::FosterDialog(Stage& onStage, SceneHero& hall, Value hero, Action onClose)
    : Panel(onStage, hall.client), hall_(hall), hero_(std::move(hero)) {
    setName("FosterDialog");
    layout::addShade(this);
    gameKit.framedPanel({.parent = this, .x = 240, .y = 162, .width = 440, .height = 268});
    gameKit.titlePlate({.parent = this, .y = 14, .text = heroLine(tables, hero_)});
    leftFosterGroup_ = addValuePanel(46, "hero_original");
    addImage("image/hero/fosterArrow.png", {.x = 240, .y = 166});
    rightFosterGroup_ = addValuePanel(264, "hero_new");
    priceGroup_ = addGroup(70, kButtonRow - 10);
    priceGroup_->setName("fosterPrice");
    // The buttons and the price group must exist before the kinds, whose callback reads
    // changeButton_ and fills priceGroup_.
    addButtons(std::move(onClose));
    addKinds();

    leftFosterInfo(hero_);
    clearResult();
    // A temporary leadership above 0 tells of a roll not yet decided, so the dialog goes straight
    // to the decision instead of offering another roll.
    if (hero_["tempLeadership"].asNumber() > 0) beginDeciding(hero_);
}

void FosterDialog::addKinds() {
    const auto group = libUI.newRadioGroup([this](const RadioGroup& kinds) {
        elightenType_ = kinds.value().value_or(elightenType_);
        // While a roll awaits a decision the price stays hidden, as the button for keeping the old
        // values stands in its column.
        if (!changeButton_->isVisible()) elightenUpdate();
    });
    for (int kind = 1; const char* caption : kKindCaptions) {
        elightenGroup_.push_back(libUI.newRadioButton({.parent = this,
                                                       .x = 99 + 94 * (kind - 1),
                                                       .y = 74,
                                                       .text = _(caption),
                                                       .value = kind,
                                                       .group = group}));
        ++kind;
    }
    // Takes elightenType_ from its initial 0 to 1 through the callback above; elightenButtonUpdate
    // uses the type less 1 as an index and so needs at least 1.
    elightenGroup_.front()->setSelected(true);
}

Group* FosterDialog::addValuePanel(double left, const char* titleKey) {
    constexpr double kTop = 102;
    gameKit.well(this, {{left, kTop}, kValuePanel});
    addImage(
        "image/hero/topStrip.png",
        {.x = left + kValuePanel.width / 2, .y = kTop + 16, .width = kValuePanel.width - 8, .height = 22});
    addText(_(titleKey), {left, kTop + 7}, layout::boxed(layout::kHeading, kValuePanel.width, Align::Center));
    // Only the rows go into the returned group, so emptying it leaves the panel and its title in
    // place. Row positions count from the panel's corner.
    return addGroup(left, kTop);
}

void FosterDialog::addButtons(Action onClose) {
    // Three evenly spaced places: the price, or keeping the old values, at the left; fostering, or
    // taking the new values, in the middle; closing at the right.
    constexpr std::array kColumn{131.0, 240.0, 349.0};
    okButton_ = libComponent.greenButton(
        {.parent = this, .x = kColumn[1], .y = kButtonRow, .text = _("button_elighten"), .onRelease = [this] {
             foster();
         }});
    notChangeButton_ = libComponent.cancelButton(
        {.parent = this, .x = kColumn[0], .y = kButtonRow, .onRelease = [this] { keep(); }});
    changeButton_ = libComponent.okButton(
        {.parent = this, .x = kColumn[1], .y = kButtonRow, .onRelease = [this] { accept(); }});
    libComponent.defaultButton({.parent = this,
                                .x = kColumn[2],
                                .y = kButtonRow,
                                .text = _("button_cancel"),
                                .onRelease = [this, onClose = std::move(onClose)] {
                                    removeSelf();
                                    onClose();
                                }});
    showDecisionButtons(false);
}

/// The last foster reply is kept for its prices; before the first, the hero list quotes them.
std::int64_t FosterDialog::goldPrice() const {
    const std::string field = fmt::format("needGoldType{}", elightenType_);
    const Value listed = model[protocol::S_TRAIN_GETHEROlIST]["needGold"][field];
    // For kind 3 the field is needGoldType3. The listed price is the default, used when no foster
    // reply with this field is stored.
    return model[protocol::S_FOSTER_FOSTER]["needGold"][field].asLong(listed.asLong());
}

void FosterDialog::elightenUpdate() {
    priceGroup_->removeChildren();
    // The exploit price grows with the player's level: 30 * 4 = 120 at level 30.
    if (elightenType_ == kExploitKind) {
        layout::addAmount(libComponent, priceGroup_, {}, icon::kExploit,
                          model.getUser()["level"].asNumber() * kExploitPerLevel);
    } else {
        layout::addAmount(libComponent, priceGroup_, {}, icon::kGold, goldPrice());
    }
}

void FosterDialog::elightenButtonUpdate() {
    // Reopens the choice of kind and shows its price; the decision buttons are left to the
    // listeners.
    elightenUpdate();
    for (RadioButton* kind : elightenGroup_) kind->setEnabled(true);
    elightenGroup_[elightenType_ - 1]->setSelected(true);
}

void FosterDialog::beginDeciding(const Value& hero) {
    for (RadioButton* kind : elightenGroup_) kind->setEnabled(kind->value() == elightenType_);
    priceGroup_->removeChildren();
    showDecisionButtons(true);
    rightFosterInfo(hero);
}

void FosterDialog::showDecisionButtons(bool deciding) {
    okButton_->setVisible(!deciding);
    changeButton_->setVisible(deciding);
    notChangeButton_->setVisible(deciding);
}

void FosterDialog::clearResult() {
    rightFosterGroup_->removeChildren();
}

void FosterDialog::leftFosterInfo(const Value& hero) {
    leftFosterGroup_->removeChildren();
    for (int row = 0; const HeroAttribute& attribute : kHeroAttributes) {
        const Value value = hero[attribute.field];
        addRow(leftFosterGroup_, row++, value, bonusOf(attribute, value) >= capOf(hero) ? kAtCap : nullptr);
    }
}

void FosterDialog::rightFosterInfo(const Value& hero) {
    rightFosterGroup_->removeChildren();
    for (int row = 0; const HeroAttribute& attribute : kHeroAttributes) {
        const Value pending = hero[attribute.pendingField];
        const int current = hero[attribute.field].asInt();
        const char* marker = nullptr;
        // The order decides: a drop is marked as such even at the cap, and the cap mark wins over
        // the mark for a rise. At level 30 (cap 50), with a type value of 60 and a current value
        // of 100, a pending 95 is lower, 105 higher, 110 at the cap, and 100 gets no mark.
        if (pending.asInt() < current) {
            marker = kLower;
        } else if (bonusOf(attribute, pending) >= capOf(hero)) {
            marker = kAtCap;
        } else if (pending.asInt() > current) {
            marker = kHigher;
        }
        addRow(rightFosterGroup_, row++, pending, marker);
    }
}

std::int64_t FosterDialog::bonusOf(const HeroAttribute& attribute, const Value& value) const {
    const data::HeroType* type = tables.herosAvator.find(hero_["typeId"]);
    // The type comes from hero_ even when the value is from a reply. Without a known type the base
    // is 0 and the whole value counts as bonus.
    return std::int64_t{value.asInt()} - (type ? type->*attribute.base : 0);
}

void FosterDialog::addRow(Group* panel, int row, const Value& value, const char* marker) {
    const HeroAttribute& attribute = kHeroAttributes[row];
    const std::int64_t bonus = bonusOf(attribute, value);
    const double y = 46 + 27 * row;
    const TextStyle style = layout::coloured(layout::kBody, attribute.color);
    libUI.getIconSprite({.parent = panel, .x = 18, .y = y, .frame = attribute.iconFrame});
    panel->addText(_(attribute.captionKey), {32, y - 9}, style);
    // Splits the value again into type value and bonus: 72 with a type value of 60 reads "60 +12".
    panel->addText(fmt::format("{} +{}", value.asInt() - bonus, bonus), {94, y - 9}, style);
    if (marker) panel->addImage(marker, {.x = 156, .y = y});
}

void FosterDialog::foster() {
    // Only gold is checked before the request; the exploit kind goes to the server as it is.
    if (elightenType_ != kExploitKind && model.checkLackingGold(goldPrice())) return;
    // The hall listens, and stays registered (docs/architecture.md): a roll is paid for even if the dialog
    // has closed meanwhile, and after a double tap it is the second roll that the server holds.
    const auto showRoll = guard([this](const Value& hero) { beginDeciding(hero); });
    // Captures the hall, not the dialog, because it may run after the dialog is gone; showRoll is
    // the one part that touches the dialog. The reply is stored in either case, as goldPrice reads
    // its prices.
    const auto Listener1118 = [&hall = hall_, showRoll](const ReplyEvent& event) {
        if (hall.exception.throw_(event)) return;
        hall.model.set(event);
        showRoll(event.value["hero"]);
        hall.refreshGold();
    };
    model.get(protocol::C_FOSTER_FOSTER, &hall_, Listener1118,
              {{"heroId", hero_["id"]}, {"type", elightenType_}});
}

void FosterDialog::accept() {
    elightenButtonUpdate();
    leftFosterGroup_->removeChildren();
    clearResult();
    model.get(protocol::C_FOSTER_CHANGE, this, &FosterDialog::Listener1120, {{"heroId", hero_["id"]}});
}

void FosterDialog::Listener1120(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    showDecisionButtons(false);
    // Drawn from the reply, since hero_ still holds the values from before.
    leftFosterInfo(event.value["hero"]);
}

void FosterDialog::keep() {
    elightenButtonUpdate();
    // The left panel stays as it is, since its values are the ones kept.
    clearResult();
    model.get(protocol::C_FOSTER_NOTCHANGE, this, &FosterDialog::Listener1122, {{"heroId", hero_["id"]}});
}

void FosterDialog::Listener1122(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    showDecisionButtons(false);
}

}  // namespace kingdoms
