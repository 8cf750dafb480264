#include "app/AppNavigator.h"

namespace kingdoms {

void AppNavigator::newAlert(const std::string& /*message*/) {
    notBuilt("NewAlert");
}

void AppNavigator::newConfirm(const Owner& /*owner*/, const std::string& /*message*/, Action /*onOk*/,
                              Action /*onCancel*/) {
    notBuilt("NewConfirm");
}

void AppNavigator::popUpTip(const std::string& /*text*/) {
    notBuilt("PopUpTip");
}

void AppNavigator::openWindowError(const std::string& /*message*/) {
    notBuilt("WindowError");
}

}  // namespace kingdoms
