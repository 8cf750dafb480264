#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace kingdoms::platform {

struct DeviceInfo {
    std::string id;
    std::string model;
    std::string platformName;
    /// Kept between runs; private to the user.
    std::filesystem::path documents;
    /// Gone after this run; private to the user.
    std::filesystem::path temporary;
    /// The shipped pictures, sounds, tables and pages.
    std::filesystem::path resources;
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    /// Shows an http or https address in the system browser; refuses any other.
    virtual bool openUrl(const std::string& url) = 0;
    /// Reports from poll() whether `host` can be reached: once at first, then at every change.
    /// False when this device cannot tell.
    virtual bool watchReachability(const std::string& host, std::function<void(bool reachable)> listener) = 0;
    virtual void poll() = 0;
};

}  // namespace kingdoms::platform
