/*
 * Answers a request for an unbuilt screen with a warning and null.
 */
#include "app/AppNavigator.h"

#include "base/log.h"

namespace kingdoms {

SceneBase* AppNavigator::notBuilt(std::string_view name) {
    log::warning("{} is not built yet", name);
    return nullptr;
}

}  // namespace kingdoms
