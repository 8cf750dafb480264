/*
 * Provides the folders, a lasting device id, a way to open the browser, and news of whether a host
 * can be reached. The documents folder is made first, because the id is kept in it. GLib's network
 * signal merely raises a flag; poll() does the check and calls the listener, so the listener runs
 * inside poll() and only when the answer differs from the last one.
 */
#include "platform/desktop/DesktopDevice.h"

#include <gio/gio.h>

#include <array>
#include <utility>

#include "base/StartupError.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/KeyStore.h"
#include "platform/desktop/Handle.h"

namespace kingdoms::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDeviceIdBytes = 16;
constexpr guint16 kWebPort = 80;

/// Random and kept with the documents, so that it tells nothing about the machine.
std::string deviceId(const fs::path& documents) {
    const fs::path file = documents / "device.id";
    std::string id = files::read(file).value_or("");
    // 16 bytes are expected as 32 characters. A missing or cut-off file has another length and is
    // replaced. If the new id cannot be written it still serves this run, but the next start makes
    // another.
    if (id.size() == 2 * kDeviceIdBytes) return id;
    id = randomToken(kDeviceIdBytes);
    files::writeAtomically(file, id);
    return id;
}

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const fs::path& documents) {
        if (!files::makePrivateFolder(documents)) throw StartupError("cannot write to " + documents.string());
        info_ = {deviceId(documents),     "Desktop",         "Linux",
                 fs::absolute(documents), temporary_.path(), files::assetsFolder()};
    }

    ~DesktopDevice() override {
        // The signal holds a bare pointer to this object, so it must not outlive it.
        if (changeSignal_ != 0) g_signal_handler_disconnect(g_network_monitor_get_default(), changeSignal_);
    }

    const DeviceInfo& info() const override { return info_; }

    bool openUrl(const std::string& url) override {
        if (!isWebUrl(url)) return false;
        std::string program = "xdg-open";
        std::string address = url;
        // GLib wants writable strings and a null at the end, hence the local copies. No shell is
        // involved, so the address arrives as a single argument. Success means that the program
        // started, not that a page opened.
        std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
        if (g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                          nullptr))
            return true;
        log::warning("no browser could be started");
        return false;
    }

    bool watchReachability(const std::string& host, std::function<void(bool)> listener) override {
        // Connected once; later calls only change the host and the listener.
        if (changeSignal_ == 0) {
            changeSignal_ = g_signal_connect_swapped(g_network_monitor_get_default(), "network-changed",
                                                     G_CALLBACK(onNetworkChanged), this);
        }
        Handle<GSocketConnectable, g_object_unref> address(
            g_network_address_parse_uri(host.c_str(), kWebPort, nullptr));
        // Text that does not parse as a full address is taken as a bare host name.
        if (!address) address.reset(g_network_address_new(host.c_str(), kWebPort));
        watched_ = std::move(address);
        listener_ = std::move(listener);
        // Forgetting the old answer and raising the flag make the next poll() report on the new
        // host, even if the network does not change.
        reachable_.reset();
        networkChanged_ = true;
        return true;
    }

    void poll() override {
        if (!listener_) return;
        // The signal is delivered from this context. The call handles what is due and does not
        // wait.
        g_main_context_iteration(nullptr, FALSE);
        if (!std::exchange(networkChanged_, false)) return;
        const bool reachable =
            g_network_monitor_can_reach(g_network_monitor_get_default(), watched_.get(), nullptr, nullptr);
        // An empty value equals neither answer, so the first result is always reported.
        if (std::exchange(reachable_, reachable) == reachable) return;
        // Copied because the listener may call watchReachability(), which would replace the
        // function while it runs.
        const auto listener = listener_;
        listener(reachable);
    }

private:
    static void onNetworkChanged(DesktopDevice* device) { device->networkChanged_ = true; }

    files::TemporaryFolder temporary_;
    DeviceInfo info_;
    Handle<GSocketConnectable, g_object_unref> watched_;
    std::function<void(bool)> listener_;
    std::optional<bool> reachable_;
    bool networkChanged_ = false;
    gulong changeSignal_ = 0;
};

}  // namespace

std::unique_ptr<Device> makeDesktopDevice(const fs::path& documents) {
    return std::make_unique<DesktopDevice>(documents.empty() ? fs::path(g_get_user_data_dir()) / "kingdoms"
                                                             : documents);
}

}  // namespace kingdoms::platform
