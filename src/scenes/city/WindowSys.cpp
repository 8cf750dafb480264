/*
 * Builds a column of three buttons above a row of two sound switches and carries out what they
 * ask. Each switch keeps its state as a text setting, read and written through utils, and passes a
 * change to a callback that applies it to the running game.
 */
#include "scenes/city/WindowSys.h"

#include "runtime/LibLogin.h"
#include "scenes/city/entry/SceneInit.h"

namespace kingdoms {
namespace {

constexpr double kMiddle = 110;
constexpr double kSwitchRow = 198;

}  // namespace

WindowSys::WindowSys(Client& of, SceneBase* oldScene)
    : SimpleWindow(
          of,
          {.bg = "image/login/accountWindow.png", .closeWhenClickOuside = false, .blackBackGround = true}),
      oldScene_(oldScene) {}

void WindowSys::init() {
    gameKit.titlePlate({.parent = ui, .x = kMiddle, .y = -14, .width = 140, .text = _("sys_menu_title")});
    libComponent.loginButton(
        {.parent = ui, .x = kMiddle, .y = 48, .text = _("sys_resume_game"), .onRelease = [this] {
             close();
         }});
    libComponent.loginButton(
        {.parent = ui, .x = kMiddle, .y = 96, .text = _("login_webSite"), .onRelease = [this] {
             openOfficialSite();
         }});
    libComponent.loginButton(
        {.parent = ui, .x = kMiddle, .y = 144, .text = _("sys_logout"), .onRelease = [this] { logout(); }});

    // The music callback ignores its argument, so the new state can reach it only through the
    // setting, which the switch saves before calling.
    addSwitch("music", kMiddle - 38, [this](bool /*on*/) { client.initMusic(); });
    addSwitch("click", kMiddle + 38, [this](bool on) { libUI.playSound = on; });
}

void WindowSys::addSwitch(const std::string& setting, double x, std::function<void(bool)> apply) {
    // Exactly "false" counts as off; with any other text, an empty one included, the switch shows
    // as on.
    const auto isOff = [this, setting] { return utils.getSysValue(setting) == "false"; };
    Image* offMark = ui->addImage("image/city/sys_close_bt.png", {.x = x, .y = kSwitchRow});
    offMark->setAlpha(isOff() ? 1 : 0);
    libUI.newImageButton({
        .parent = ui,
        .x = x,
        .y = kSwitchRow,
        .imgPath = "image/city/sys_" + setting + "_bt.png",
        .name = setting + "Switch",
        .onRelease =
            [this, setting, isOff, offMark, apply = std::move(apply)] {
                // The press flips the stored state: with "false" saved, isOff() is true, so "true"
                // is saved, the mark turns invisible and apply gets true.
                const bool on = isOff();
                utils.setSysValue(setting, on ? "true" : "false");
                offMark->setAlpha(on ? 0 : 1);
                apply(on);
            },
    });
    // The mark was added before the button, so it has to be raised to lie over it.
    offMark->toFront();
    libUI.newLabel({.parent = ui,
                    .x = x - 35,
                    .y = kSwitchRow + 20,
                    .text = _("sys_" + setting),
                    .size = 11,
                    .bounds = {0, 0, 70, 20}});
}

void WindowSys::openOfficialSite() {
    if (isClosing()) return;
    close();
    libComponent.popweb(_("sys_offical_url"));
}

void WindowSys::logout() {
    if (isClosing()) return;
    client.libLogin.logout();
    close();
    // The reference is weak, so the fallback serves both a null scene and one that is gone by now.
    libScene.changeInterface(oldScene_ ? oldScene_.get() : libScene.newInterface(),
                             libScene.build<SceneInit>());
}

}  // namespace kingdoms
