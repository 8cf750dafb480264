/*
 * Shows three buttons for one saved account and forwards each tap to the account scene. The window
 * keeps its own copy of the account, and the result of each action decides whether it closes.
 */
#include "scenes/city/entry/WindowAccount.h"

#include "scenes/city/entry/SceneAccount.h"

namespace kingdoms {

WindowAccount::WindowAccount(Client& of, SceneAccount* scene, AccountRow user, int index)
    : SimpleWindow(
          of,
          {.bg = "image/login/accountWindow.png", .closeWhenClickOuside = false, .blackBackGround = true}),
      scene_(scene),
      user_(std::move(user)),
      index_(index) {}

void WindowAccount::init() {
    addButton(0, "login_startGame", [this](SceneAccount& list) { return list.startGame(user_); });
    if (user_.isGuest()) {
        addButton(1, "login_binding", [this](SceneAccount& list) { return list.bindGuest(user_); });
    } else {
        addButton(1, "login_delete", [this](SceneAccount& list) {
            list.deleteAccount(user_, index_);
            return true;
        });
    }
    addButton(2, "common_return", [](SceneAccount&) { return true; });
}

void WindowAccount::addButton(int row, std::string_view key, std::function<bool(SceneAccount&)> action) {
    const auto act = [this, action = std::move(action)] {
        // A window already closing ignores further taps, so no action runs twice. If the scene is
        // gone, the window closes without acting.
        if (!isClosing() && (!scene_ || action(*scene_))) close();
    };
    // Rows stand at y 60, 125 and 190.
    libComponent.loginButton(
        {.parent = ui, .x = bg()->width() / 2, .y = 60 + 65 * row, .text = _(key), .onRelease = act});
}

}  // namespace kingdoms
