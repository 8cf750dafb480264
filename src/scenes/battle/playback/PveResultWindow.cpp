/*
 * Lays out the result of a single battle from the parts of ResultWindow and decides how the player
 * leaves it. A win shows the reward, anything else the failure line. While drawing the reward,
 * addReward() also notes the token's hero and count, which confirm() reads later to choose between
 * an alert, a tip and a plain exit.
 */
#include "scenes/battle/playback/PveResultWindow.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

constexpr double kRewardRow = 185;
constexpr Point kFirstSlot{155, kRewardRow};
constexpr Point kSecondSlot{238, kRewardRow};
constexpr double kFrameSize = 34;
constexpr double kNameWidth = 116;

}  // namespace

void PveResultWindow::init() {
    const singleRecord::End& end = result_.deathInfo;
    addBanner(end.result);
    addHeading("battle_pve_casualties", 80, 58);
    addLosses(52, result_.attackerTitle, LibUI::greenColor, end.attackerLosses);
    addLosses(180, result_.defenderTitle, LibUI::redColor, end.defenderLosses);
    if (end.isWon()) {
        addHeading("battle_pve_reward_title", 128, 145);
        // A won battle may come without a reward; the heading then stands alone.
        if (result_.rewardInfo) addReward(*result_.rewardInfo);
    } else {
        addFailure(180);
    }
    addButtons(246, [this] { confirm(); });
}

// The name shrinks to its width of 116, so the attacker's, starting at 52, ends at 168, before the
// defender's column at 180.
void PveResultWindow::addLosses(double x, const std::string& title, Color color, int losses) {
    libUI.newLabel({.parent = ui,
                    .x = x,
                    .y = 88,
                    .text = title,
                    .textColor = color,
                    .shadowColor = LibUI::blackColor,
                    .align = Align::Left,
                    .bounds = {0, 0, kNameWidth, 20},
                    .shrinkToFit = true});
    libComponent.iconLabel({.parent = ui,
                            .x = x,
                            .y = 110,
                            .frame = icon::kLosses,
                            .text = losses,
                            .textColor = LibUI::goldColor});
}

void PveResultWindow::addReward(const singleRecord::Reward& reward) {
    addPrize("image/battlefield/exploit.png", {70, kRewardRow});
    addAmount(reward.exploit, {90, kRewardRow}, 16);

    // A token takes the first slot and moves the gear to the second. The hero stays null without a
    // token, which sends confirm() straight to leave().
    const bool hasToken = reward.tokenHero > 0;
    if (hasToken) {
        addPrize("image/battlefield/fragment.png", kFirstSlot);
        tokenHero_ = tables.herosAvator.find(reward.tokenHero);
        gotToken_ = reward.tokens;
    }
    addFramedGear(reward.gearId, hasToken ? kSecondSlot : kFirstSlot);
    const data::GearType* piece = addFramedGear(reward.pieceId, kFirstSlot);
    // A piece that needs 5 for a whole shows "(1/5)", starting at 155 + 16 + 5 = 176, just right
    // of its picture.
    if (piece && piece->maxPiece > 1) {
        addAmount(fmt::format("(1/{})", piece->maxPiece), kFirstSlot + Point{kGearSize / 2 + 5, 0}, 14,
                  LibUI::greenColor);
    }
}

// The row is looked up only if the picture was drawn. Otherwise colour 0 is asked for, so a slot
// without gear still gets a frame if there is one for that colour.
const data::GearType* PveResultWindow::addFramedGear(int gearId, Point center) {
    const data::GearType* gear = addGear(gearId, center) ? tables.gearTypes.find(gearId) : nullptr;
    if (const auto frame = data::gearFrame(gear ? gear->color : 0))
        ui->addImage(*frame, {.x = center.x, .y = center.y, .width = kFrameSize, .height = kFrameSize});
    return gear;
}

void PveResultWindow::confirm() {
    if (!tokenHero_) return leave();
    const Value words{
        {"name", tokenHero_->name}, {"gotToken", gotToken_}, {"maxToken", tokenHero_->needToken}};
    // With 10 tokens needed, winning 10 opens an alert and the exit waits for its callback.
    // Winning 9 leaves at once and shows a passing tip.
    if (gotToken_ >= tokenHero_->needToken) {
        libUI.newAlert(this, _("battle_hero_piece_all", words), [this] { leave(); });
        return;
    }
    leave();
    libUI.popUpTip(_("battle_hero_piece_got", words));
}

}  // namespace kingdoms
