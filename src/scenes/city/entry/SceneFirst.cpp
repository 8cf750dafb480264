/*
 * Builds the start screen and asks the bridge for the current version on the way. An update can be
 * offered by that check, by a banner record arriving as an event, or by the start button when the
 * record forces one. Without a forced update the button leads to the login screen.
 */
#include "scenes/city/entry/SceneFirst.h"

#include "scenes/city/entry/ExitPrompt.h"
#include "scenes/city/entry/SceneInit.h"

namespace kingdoms {

void SceneFirst::init() {
    addBackdrop("image/login/firstBg.jpg");
    ui->addText(_("sys_game_name"), {},
                {.size = 22, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack})
        ->place(Anchor::Center, kContentCenter.x, 181);
    client.state<ExitPrompt>().reset();
    // Listening starts before the calls below, so an event raised during them is not missed.
    listen(events::kAdDataUpdate, &SceneFirst::event_adData_update);
    zelvor.initZelvor();
    checkVersion();

    addAnimatedButton("sv2", kContentCenter - Point{0, 10}, "startButton", [this] { start(); });
    libUI.newImageButton({.parent = ui,
                          .x = 450,
                          .y = 292,
                          .imgPath = "image/button/helpButton.png",
                          .rowCount = 2,
                          .name = "helpButton",
                          .onRelease = [this] { libComponent.popweb(_("sys_help_web_url")); }});
    ui->addText("v" + std::string(GAMEVERSION), {},
                {.size = 12, .color = LibUI::goldColor, .shadow = kBlack});
}

void SceneFirst::checkVersion() {
    const Zelvor::Result result = zelvor.checkVersion();
    if (!reached(result)) return;
    const std::vector<std::string> pieces = Utils::explode("*", *result);
    // Any difference counts, an older version as much as a newer one. A reply without a second
    // piece offers the update with an empty address.
    if (pieces[0] != GAMEVERSION) offerUpdate(pieces.size() > 1 ? pieces[1] : "");
}

void SceneFirst::start() {
    // Until a banner record has come, adData_ holds no such entry and the game goes on to the
    // login.
    if (adData_["forceUpdate"] == Value(true)) {
        offerUpdate(adData_["updateurl"].asText());
    } else {
        libScene.open<SceneInit>();
    }
}

void SceneFirst::event_adData_update(const Event& event) {
    // Only the first record is taken; later ones no longer reach this screen.
    stopListening(event);
    adData_ = event.value["data"];
    if (adData_["update"] == Value(true)) offerUpdate(adData_["updateurl"].asText());
}

void SceneFirst::offerUpdate(const std::string& url) {
    libUI.newConfirm(this, _("sys_update_info"), [this, url] { stage.platform().device->openUrl(url); });
}

}  // namespace kingdoms
