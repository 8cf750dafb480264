/*
 * Passes requests for alerts, confirmations, tips and error windows on to the client's LibUI
 * state, which is looked up anew on each call.
 */
#include "app/AppNavigator.h"
#include "ui/windows/WindowError.h"

namespace kingdoms {

void AppNavigator::newAlert(const std::string& message) {
    client_.state<LibUI>().newAlert(message);
}

// The owner goes on by address, while both callbacks are moved out.
void AppNavigator::newConfirm(const Owner& owner, const std::string& message, Action onOk, Action onCancel) {
    client_.state<LibUI>().newConfirm(&owner, message, std::move(onOk), std::move(onCancel));
}

void AppNavigator::popUpTip(const std::string& text) {
    client_.state<LibUI>().popUpTip(text);
}

void AppNavigator::openWindowError(const std::string& message) {
    client_.state<LibUI>().openWindow<WindowError>(message);
}

}  // namespace kingdoms
