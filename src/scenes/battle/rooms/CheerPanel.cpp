/*
 * Shows the bonuses from cheering and two cheer buttons, which a cooldown switches off together. A
 * press goes out through the `onCheer` option, and the owner hands the reply back to showOutcome,
 * which updates the bonuses, the countdown and the buff list. The time left is read from the
 * model's cooldown row, both at the start and after a cheer. When the countdown completes, its
 * handler switches the buttons on again.
 */
#include "scenes/battle/rooms/CheerPanel.h"

#include "runtime/Model.h"
#include "ui/windows/WindowSingleLineTip.h"

namespace kingdoms {
namespace {

constexpr double kBonusColumn = 168;
constexpr double kPlainX = 278;
constexpr double kGoldX = 352;
constexpr double kButtonRow = 268;
constexpr int kGoldCost = 10;

}  // namespace

CheerPanel::CheerPanel(Stage& onStage, Client& of, CheerOptions options)
    : Panel(onStage, of), options_(std::move(options)) {
    addText(options_.caption, {kBonusColumn, 245}, {.font = Font::Bold, .color = LibUI::goldColor});
    attackPlus_ = libComponent.iconLabel({.parent = this,
                                          .x = kBonusColumn,
                                          .y = 268,
                                          .frame = icon::kAttack,
                                          .offset = 2,
                                          .name = "attackPlus"});
    defendPlus_ = libComponent.iconLabel({.parent = this,
                                          .x = kBonusColumn,
                                          .y = 292,
                                          .frame = icon::kDefence,
                                          .offset = 2,
                                          .name = "defendPlus"});
    showBonuses(options_.member);

    plainButton_ = addCheerButton(kPlainX, /*useGold=*/false);
    goldButton_ = addCheerButton(kGoldX, /*useGold=*/true);
    // Its handler is what ends a cooldown on screen, by hiding the countdown and enabling both
    // buttons.
    countdown_ = libComponent.timerLabel({.parent = this,
                                          .x = kPlainX - 26,
                                          .y = kButtonRow - 9,
                                          .fontSize = 12,
                                          .textColor = LibUI::redColor,
                                          .hideImg = true,
                                          .name = "cheerCountdown",
                                          .completeHandler = [this] { setCooling(false); }});
    // Has to come last: setCooling uses the countdown and both buttons, whose pointers hold
    // nothing valid until they are built above.
    followCooldown();
}

Button* CheerPanel::addCheerButton(double x, bool useGold) {
    libComponent.iconLabel({.parent = this,
                            .x = x - 24,
                            .y = 292,
                            .frame = useGold ? icon::kGold : icon::kExploit,
                            .text = useGold ? Value(kGoldCost) : options_.inspireExploit});
    return gameKit.cheerButton(useGold,
                               {.parent = this, .x = x, .y = kButtonRow, .onRelease = [this, useGold] {
                                    options_.onCheer(useGold);
                                }});
}

void CheerPanel::showOutcome(const Value& reply) {
    // A cheer can be answered without an error and still fail. That changes the tip alone; the
    // bonuses, cooldown and buffs below are taken from the reply either way.
    const bool failed = reply["success"] == Value(false);
    // The tip is centred between the buttons, at (278 + 352) / 2 = 315.
    libUI.openWindow<WindowSingleLineTip>(
        SingleLineTipOptions{.parent = this,
                             .offset = {(kPlainX + kGoldX) / 2, 234},
                             .message = _(failed ? "battle_mine_cheer_fail" : "battle_mine_cheer_success"),
                             .textColor = failed ? LibUI::redColor : LibUI::greenColor});
    showBonuses(reply["teamUser"]);
    // The buttons come back only when a countdown runs out: a row with no time left keeps them off.
    setCooling(true);
    const auto row = model.getCooldownTime(options_.cooldown);
    countdown_->reset(row ? row->getDiffTime() : 0);
    updateBuffList(reply["curBuff"]);
}

void CheerPanel::updateBuffList(const Value& buffIds) {
    // The list is built anew each time, so the old one has to go first or the two would overlap.
    removeNode(buffList_);
    buffList_ = gameKit.buffList(this, {414, 245}, buffIds);
}

void CheerPanel::showBonuses(const Value& member) {
    attackPlus_->setValue(member["attackPlus"].asText("0"));
    defendPlus_->setValue(member["defendPlus"].asText("0"));
}

void CheerPanel::followCooldown() {
    const auto row = model.getCooldownTime(options_.cooldown);
    const Seconds left = row ? row->getDiffTime() : 0;
    // Unlike after a cheer, no row or no time left leaves the buttons on here, because no cheer
    // has just been made that the player must wait for.
    setCooling(left > 0);
    countdown_->reset(left);
}

void CheerPanel::setCooling(bool cooling) {
    // The countdown shows exactly while the buttons are off.
    countdown_->setVisible(cooling);
    plainButton_->setEnabled(!cooling);
    goldButton_->setEnabled(!cooling);
}

}  // namespace kingdoms
