/*
 * Listens for the back key and keeps one leave-or-stay question open at a time, dropping further
 * presses until it is answered.
 */
#include "scenes/city/entry/ExitPrompt.h"

#include "runtime/Client.h"
#include "runtime/I18n.h"
#include "ui/LibUI.h"

namespace kingdoms {

ExitPrompt::ExitPrompt(Client& client) : client_(client) {
    client.stage.bus().listen(events::kBackKey, *this, [this](const Event&) { ask(); });
}

void ExitPrompt::ask() {
    if (std::exchange(isPressed_, true)) return;
    const auto stay = [this] { isPressed_ = false; };
    const auto leave = [this] {
        // Cleared before the exit request, so the key can ask again if the game goes on.
        isPressed_ = false;
        client_.stage.requestExit();
    };
    client_.state<LibUI>().newConfirm(this, client_.i18n._("sys_sure_exit"), leave, stay);
}

}  // namespace kingdoms
