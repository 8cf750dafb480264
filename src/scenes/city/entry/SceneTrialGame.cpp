/*
 * Explains the guest account and offers three ways on: binding it, playing on, or returning to the
 * login screen. Whether playing on is possible depends on a saved guest row, which is looked up at
 * the tap and not when the scene is built.
 */
#include "scenes/city/entry/SceneTrialGame.h"

#include "scenes/city/entry/SceneBind.h"
#include "scenes/city/entry/SceneInit.h"
#include "scenes/city/entry/SceneSelectServer.h"

namespace kingdoms {
namespace {

constexpr double kButtonRow = 205;

}  // namespace

void SceneTrialGame::init() {
    addBackdrop("image/scene/accountBg.jpg");
    ui->addImage("image/login/registBg.png", {.x = kContentCenter.x, .y = 40, .point = Anchor::TopCenter});
    gameKit.titlePlate({.parent = ui, .y = 22, .text = _("login_trial_title")});
    ui->addText(_("login_trial_msg"), {90, 70}, {.font = Font::Bold, .width = 300, .height = 150});

    libUI.newButton({.parent = ui,
                     .x = 175,
                     .y = kButtonRow,
                     .width = 98,
                     .height = 38,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("login_binding"),
                     .onRelease = [this] { libScene.open<SceneBind>(); }});
    libComponent.greenButton(
        {.parent = ui, .x = 305, .y = kButtonRow, .text = _("login_trial_resume"), .onRelease = [this] {
             resume();
         }});
    libComponent.battlefieldButton(
        1, {.parent = ui, .x = 413, .y = 294, .name = "backButton", .onRelease = [this] {
                libScene.open<SceneInit>();
            }});
}

void SceneTrialGame::resume() {
    // The guest is the saved row with the login type MAC. It is passed on as the account for the
    // server screen, which cannot start without one; with no such row the player goes to the login
    // screen instead.
    if (const std::optional<AccountRow> guest = savedAccount({{"loginType", USER_TYPE::MAC}})) {
        libScene.open<SceneSelectServer>(*guest);
    } else {
        libScene.open<SceneInit>();
    }
}

}  // namespace kingdoms
