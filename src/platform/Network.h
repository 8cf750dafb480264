#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Clock.h"

namespace kingdoms::platform {

/// An open TCP connection; destroying it closes it.
class Socket {
public:
    struct Received {
        std::string bytes;
        /// The peer closed or reset the connection after these bytes.
        bool closed = false;
    };

    virtual ~Socket() = default;

    /// False unless all of it was written within the time.
    virtual bool send(std::string_view bytes, Millis timeout) = 0;
    /// Whatever has arrived, up to `limit` bytes, without waiting.
    virtual Received receive(std::size_t limit) = 0;
};

struct HttpRequest {
    /// Only http and https are served; certificates are checked.
    std::string url;
    /// When not empty, posted as an URL-encoded form.
    std::string form;
    /// When not empty, a successful answer's body replaces this file.
    std::filesystem::path saveAs;
    Millis timeout = 8000;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// The address that answered, after any redirects.
    std::string url;

    bool ok() const { return status >= 200 && status < 300; }
};

class Network {
public:
    using HttpCallback = std::function<void(const HttpResponse&)>;

    virtual ~Network() = default;

    /// Blocks; null when the connection cannot be made in time.
    virtual std::unique_ptr<Socket> connect(const std::string& host, int port, Millis timeout) = 0;
    /// Blocks.
    virtual HttpResponse fetch(const HttpRequest& request) = 0;
    /// Returns at once; `done` runs from a later poll(). Tie it to its owner with Owner::guard.
    virtual void request(const HttpRequest& request, HttpCallback done) = 0;
    /// Runs the callbacks of finished requests. True while any is still under way.
    virtual bool poll() = 0;
    /// Called many times a second while connect(), fetch() or the send() of a later socket blocks.
    virtual void setWaitHook(std::function<void()> hook) = 0;
};

std::unique_ptr<Network> makeNetwork();

/// `reference` read relative to the web address `base`; empty unless the result is one too.
std::string resolveUrl(const std::string& base, const std::string& reference);

}  // namespace kingdoms::platform
