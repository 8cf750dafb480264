/*
 * Lets the player choose an amount of silver and hands it to the research scene. init works out
 * the allowance that bounds the slider, the slider's events keep amount_ and the shown number in
 * step, and send passes amount_ to give. After sending, the window stays open until the scene
 * reports the donation as accepted or the player closes it.
 */
#include "scenes/social/alliance/WindowAllianceTech.h"

#include "base/numbers.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

constexpr double kMiddle = 210;
constexpr double kSliderY = 112;
constexpr TextStyle kAmount{
    .size = 17, .font = Font::Bold, .color = LibUI::goldColor, .width = 104, .align = Align::Center};

}  // namespace

WindowAllianceTech::WindowAllianceTech(Client& of, SceneAllianceResearch* sceneResearch)
    : TitleWindow(of), sceneResearch_(sceneResearch) {
    title = _("alliance_donate_silver");
}

void WindowAllianceTech::init() {
    const Value techs = model[protocol::S_ALLANCE_GET_TECHES];
    const double leftToday = techs["maxContribute"].asNumber() - techs["todayContribute"].asNumber();
    // The smaller of the day's remainder and the silver in hand: a limit of 1000 with 400 given
    // and 250 in hand allows 250.
    const double allowance = std::min(leftToday, model.getUser()["currSilver"].asNumber());
    // A total above the day's limit makes the remainder negative, which becomes 0 here.
    addSlider(std::max(0, saturate<int>(allowance)));
    addFitted(ui, {kMiddle, 152, 380, Anchor::Center},
              _("alliance_today_donated", {{"todayCon", techs["todayContribute"].asText()},
                                           {"maxCon", techs["maxContribute"].asText()}}));
    libComponent.okButton({.parent = ui, .x = kMiddle - 56, .y = 198, .onRelease = [this] { send(); }});
    libComponent.cancelButton({.parent = ui, .x = kMiddle + 56, .y = 198, .onRelease = [this] { close(); }});
}

void WindowAllianceTech::addSlider(int allowance) {
    gameKit.well(ui, {kMiddle - 75, 42, 150, 40});
    libUI.getIconSprite({.parent = ui, .x = kMiddle - 54, .y = 62, .frame = icon::kSilver});
    Text* amount = ui->addText("0", {kMiddle - 40, 50}, kAmount);
    Slider* slider = libComponent.newHSlider({
        .parent = ui,
        .x = kMiddle - 100,
        .y = kSliderY - 15,
        .maxValue = allowance,
        .value = 0,
        .name = "donationSlider",
        .onEvent =
            [this, amount](const SliderEvent& event) {
                // The shortcuts below only move the slider, so this is the one place that sets
                // amount_ after construction.
                amount_ = saturate<int>(event.value);
                amount->setText(std::to_string(amount_));
            },
    });
    // With nothing to give, the range is 0 to 0.
    slider->setEnabled(allowance > 0);

    const auto addShortcut = [&](double x, std::string_view key, int value) {
        libUI.newButton({.parent = ui,
                         .x = x,
                         .y = kSliderY,
                         .width = 88,
                         .height = 32,
                         .buttonColor = ButtonColor::Blue,
                         .text = _(key),
                         .size = 13,
                         .onRelease = [slider, value] { slider->setValue(value); }});
    };
    addShortcut(kMiddle - 152, "button_min", 0);
    addShortcut(kMiddle + 152, "button_max", allowance);
}

void WindowAllianceTech::send() {
    // The scene is held weakly and may be gone. give does nothing while another donation is
    // awaited, and then this window stays open too.
    if (amount_ > 0 && sceneResearch_ && !isClosing())
        sceneResearch_->give(amount_, {this, [this] { close(); }});
}

}  // namespace kingdoms
