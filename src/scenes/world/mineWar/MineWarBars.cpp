/*
 * Draws the top and bottom bars of the mine war and updates them on request. The constructor
 * creates the labels and buttons without amounts; the show and get methods then fill them from the
 * user model or the war state, so the owner must call these after building the bars and again
 * after a change. Taps on the cheer and leave buttons go out through the actions passed in. Both
 * cheer buttons share one cooldown, which locks and unlocks them together.
 */
#include "scenes/world/mineWar/MineWarBars.h"

#include <fmt/core.h>

#include "scenes/world/mineWar/countdownChip.h"
#include "ui/windows/WindowSingleLineTip.h"

namespace kingdoms {
namespace {

constexpr double kBottomRow = 293;
constexpr double kCheerX = 32;
constexpr double kGoldCheerX = 142;
// Above the cheer buttons.
constexpr double kCountdownRow = 262;
constexpr double kTipRow = 250;
constexpr double kEdgeMargin = 4;

}  // namespace

MineWarBars::MineWarBars(Stage& onStage, Client& of, const Actions& actions) : Panel(onStage, of) {
    addTopBar();
    addBottomBar(actions);
}

void MineWarBars::addTopBar() {
    constexpr const char* kPlate = "image/dialog/resBg.png";
    addImage("image/mineWars/topBg.png", {.point = Anchor::TopLeft})->swallowTouches();
    exploit_ = addAmount({8, 4}, icon::kExploit, kWhite, kPlate);
    gold_ = addAmount({112, 4}, icon::kGold, kWhite, kPlate);
    silver_ = addAmount({216, 4}, icon::kSilver, kWhite, kPlate);
    output_ = addAmount({364, 4}, icon::kSilver, LibUI::greenColor);
    output_->setName("output");
    // Added to the label itself, with a negative offset, so the caption stands to its left and is
    // hidden along with it when there is no output.
    output_->addText(_("mineWar_output"), {-44, 2}, {.size = 12, .color = LibUI::darkGoldColor});
}

void MineWarBars::addBottomBar(const Actions& actions) {
    addImage("image/mineWars/bottomBar.png", {.y = kContentHeight, .point = Anchor::BottomLeft})
        ->swallowTouches();
    // The button keeps its own copy of the cheer action, because the actions are passed by
    // reference and need not outlive the constructor. The flag tells the shared action which of
    // the two buttons was tapped.
    const auto addCheer = [&](double x, bool useGold) {
        return gameKit.cheerButton(useGold,
                                   {.parent = this,
                                    .x = x,
                                    .y = kBottomRow,
                                    .tip = _("mineWar_cheer_tip"),
                                    .onRelease = [cheer = actions.onCheer, useGold] { cheer(useGold); }});
    };
    cheer_ = addCheer(kCheerX, /*useGold=*/false);
    goldCheer_ = addCheer(kGoldCheerX, /*useGold=*/true);
    exploitCost_ = addAmount({kCheerX + 25, kBottomRow - 10}, icon::kExploit);
    goldCost_ = addAmount({kGoldCheerX + 25, kBottomRow - 10}, icon::kGold);
    gameKit.well(this, {231, kBottomRow - 22, 60, 45});
    attackPlus_ = addAmount({236, kBottomRow - 20}, icon::kAttack, LibUI::redColor);
    defendPlus_ = addAmount({236, kBottomRow + 1}, icon::kDefence, LibUI::blueColor);
    libComponent.battlefieldButton(1, {.parent = this, .onRelease = actions.onLeave});
}

IconLabel* MineWarBars::addAmount(Point place, int frame, Color color, const std::string& plate) {
    return libComponent.iconLabel({.parent = this,
                                   .x = place.x,
                                   .y = place.y,
                                   .frame = frame,
                                   .bgImgPath = plate,
                                   .textColor = color,
                                   .offset = 2});
}

void MineWarBars::showResources() {
    // Read afresh at each call, so call this after the model has taken in a change to the user.
    const Value user = model.getUser();
    exploit_->setValue(user["exploit"]);
    gold_->setValue(user["goldCoin"]);
    silver_->setValue(user["currSilver"]);
}

void MineWarBars::showCheers(const MineWarState& state) {
    exploitCost_->setValue(state.inspireExploit);
    goldCost_->setValue(state.inspireGold);
    attackPlus_->setValue(state.attackPlus);
    defendPlus_->setValue(state.defendPlus);
    // The old list is removed first; otherwise each update would draw another one over it.
    removeNode(buffList_);
    buffList_ = gameKit.buffList(this, {310, kBottomRow - 10}, state.curBuff);
}

void MineWarBars::getCurrentOutput(const data::MineCell& mine, const MineWarState& state) {
    const int percent = data::mineOutput(mine.userNum, state.capacity(mine).asNumber());
    output_->setValue(percent > 0 ? fmt::format("{}%", percent) : "");
    // A share of 0 hides the label together with its caption, so no "0%" appears.
    output_->setVisible(percent > 0);
}

void MineWarBars::getCountryBuff(int countryMine) {
    constexpr std::array kIcons{icon::kCountryBonusHigh, icon::kCountryBonusMedium, icon::kCountryBonusLow};
    removeNode(countryBuff_);
    // Two mines make a tier: 0 or 1 gives the high bonus, 2 or 3 the medium and 4 or 5 the low.
    // From 6 on there is none, and since the old icon is removed before this test, it disappears.
    const int tier = countryMine / 2;
    if (tier >= std::ssize(kIcons)) return;
    countryBuff_ = libUI.getIconSprite(
        {.parent = this, .x = 378, .y = kBottomRow, .frame = kIcons[tier], .name = "countryBuff"});
}

void MineWarBars::startCheerCountdown(bool overGold, Seconds seconds) {
    // One chip serves both buttons, so a new cooldown replaces the old chip. After a gold cheer
    // with 30 seconds to wait, the chip stands above the gold button, yet both buttons stay
    // disabled until it completes.
    removeNode(cheerCountdown_);
    // A cooldown of no seconds has run out already: waiting for a countdown that never ticks would keep
    // the cheers off although the server allows them.
    enableCheering(seconds <= 0);
    if (seconds <= 0) return;
    cheerCountdown_ = addCountdownChip(libComponent, "cheer",
                                       {.parent = this,
                                        .x = overGold ? kGoldCheerX : kCheerX,
                                        .y = kCountdownRow,
                                        .timestamp = seconds,
                                        .fontSize = 12,
                                        .textColor = LibUI::redColor,
                                        .hidden = true,
                                        .completeHandler = [this] { enableCheering(true); }});
    // The plain cheer stands nearer the edge than half the chip is wide.
    const double cut = kEdgeMargin - cheerCountdown_->contentBounds().x;
    // Shifts the chip right just far enough to keep the margin: a left edge at -10 gives 4 + 10 =
    // 14 and ends at 4. A chip already clear of the margin stays centred over its button.
    if (cut > 0) cheerCountdown_->translate(cut, 0);
}

void MineWarBars::enableCheering(bool enabled) {
    cheer_->setEnabled(enabled);
    goldCheer_->setEnabled(enabled);
}

// The tip appears above the button that was used, so overGold must match the cheer being answered.
void MineWarBars::popCheerTip(bool overGold, bool success) {
    libUI.openWindow<WindowSingleLineTip>(
        SingleLineTipOptions{.parent = this,
                             .offset = {overGold ? kGoldCheerX : kCheerX, kTipRow},
                             .message = _(success ? "mineWar_cheer_success" : "mineWar_cheer_fail"),
                             .textColor = success ? LibUI::greenColor : LibUI::redColor});
}

}  // namespace kingdoms
