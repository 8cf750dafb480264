#pragma once

#include <memory>

#include "platform/Device.h"

namespace kingdoms::platform {

/// An empty path means the XDG data folder. Throws StartupError when it cannot be written to.
std::unique_ptr<Device> makeDesktopDevice(const std::filesystem::path& documents);

}  // namespace kingdoms::platform
