/*
 * Shows the training lengths as radio buttons with the price of the chosen one, and hands the
 * choice to the start callback on OK. choose() keeps mode_ and the price in step, so what OK sends
 * is what the player sees priced. The tutorial cuts the dialog down to the first length and a lone
 * OK.
 */
#include "scenes/heroes/hall/TrainDialog.h"

#include "scenes/heroes/common/layout.h"

namespace kingdoms {
namespace {

// Modes below this are priced in silver, this one and those above it in gold.
constexpr int kFirstGoldMode = 4;
constexpr int kLastMode = 5;
constexpr double kButtonPitch = 86;
constexpr double kPriceY = TrainDialog::kOkButton.y - 10;

}  // namespace

TrainDialog::TrainDialog(Stage& onStage, Client& of, const TrainingCosts& costs,
                         std::function<bool(int mode)> start)
    : Panel(onStage, of), costs_(costs) {
    // Any value other than 1, a missing one included, counts as being in the tutorial.
    const bool isTutored = model.getUserExtend()["isNewGuide"].toInt() != 1;
    setName("TrainDialog");
    layout::addShade(this);
    gameKit.framedPanel({.parent = this, .x = 240, .y = 168, .width = 420, .height = 180});
    gameKit.titlePlate({.parent = this, .y = 64, .text = _("hero_selectTrain")});
    addText(_("hero_train_length_hint"), {50, 106}, layout::boxed(layout::kHint, 380, Align::Center));
    gameKit.well(this, {52, 132, 376, 54});
    addText(_("hero_training_spent"), {62, kPriceY + 1}, layout::kHeading);
    addModes(!isTutored);

    libComponent.okButton({.parent = this,
                           .x = kOkButton.x - (isTutored ? 0 : kButtonPitch),
                           .y = kOkButton.y,
                           .onRelease = [this, isTutored, start = std::move(start)] {
                               // Without Cancel, a dialog left open would let the tutored player
                               // out only by buying the slot.
                               if (start(mode_) || isTutored) removeSelf();
                           }});
    if (isTutored) return;
    libComponent.cancelButton(
        {.parent = this, .x = kOkButton.x, .y = kOkButton.y, .onRelease = [this] { removeSelf(); }});
}

void TrainDialog::addModes(bool all) {
    const auto group =
        libUI.newRadioGroup([this](const RadioGroup& modes) { choose(modes.value().value_or(mode_)); });
    for (int mode = TrainingCosts::kFirstMode; mode <= (all ? kLastMode : TrainingCosts::kFirstMode);
         ++mode) {
        const data::TrainMode* length = tables.trainModel.find(mode);
        if (!length) continue;
        libUI
            .newRadioButton({.parent = this,
                             .x = all ? 105 + 90 * (mode - TrainingCosts::kFirstMode) : 240,
                             .y = 159,
                             .text = _("time_h", {{"h", length->hours}}),
                             .value = mode,
                             .group = group})
            ->setSelected(mode == TrainingCosts::kFirstMode);
    }
}

void TrainDialog::choose(int mode) {
    mode_ = mode;
    removeNode(price_);
    // The table starts at mode 2, so mode 4 reads index 2, the first gold price.
    price_ = layout::addAmount(libComponent, this, {130, kPriceY},
                               mode < kFirstGoldMode ? icon::kSilver : icon::kGold,
                               costs_.trainingCostTable[mode - TrainingCosts::kFirstMode]);
}

}  // namespace kingdoms
