/*
 * Shows a bundled page in a web view on the dialog's plate, with captioned buttons below it.
 */
#include "ui/windows/WindowConfirmWebView.h"

namespace kingdoms {

void WindowConfirmWebView::init() {
    stage.showWebView(*this, {.area = {90, 80, 300, 120},
                              .url = "tstore_lisn.html",
                              .baseFolder = stage.device().resources / "pages",
                              .hasBackground = false});
    addTextButtons("button_ok2", {130, 172}, {250, 172});
}

void WindowConfirmWebView::answer(bool ok) {
    // Native views float above the windows, so this one must go before the OK action opens
    // something it would cover.
    stage.closeWebView();
    WindowComfirm::answer(ok);
}

}  // namespace kingdoms
