#include "platform/desktop/AsioSocket.h"

#include <optional>
#include <utility>
// Asio needs <utility> and does not include it.
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace kingdoms::platform {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kWaitSlice{15};

class AsioSocket final : public Socket {
public:
    bool connect(const std::string& host, int port, Millis timeout,
                 const std::function<void()>& whileWaiting) {
        resolver_.async_resolve(
            host, std::to_string(port),
            [this](std::error_code error, const tcp::resolver::results_type& addresses) {
                if (error) return finish(error);
                asio::async_connect(
                    socket_, addresses,
                    [this](std::error_code failure, const tcp::endpoint& /*peer*/) { finish(failure); });
            });
        if (!await(timeout, whileWaiting)) return false;
        std::error_code error;
        socket_.set_option(tcp::no_delay(true), error);
        socket_.non_blocking(true, error);
        return !error;
    }

    bool send(std::string_view bytes, Millis timeout) override {
        outgoing_ = bytes;
        asio::async_write(socket_, asio::buffer(outgoing_),
                          [this](std::error_code error, std::size_t /*sent*/) { finish(error); });
        if (await(timeout, {})) return true;
        // Part of it may be out, so nothing that follows would make sense to the peer.
        std::error_code ignored;
        socket_.close(ignored);
        io_.restart();
        io_.poll();
        return false;
    }

    Received receive(std::size_t limit) override {
        Received received;
        std::array<char, 4096> chunk;
        std::error_code error;
        while (!error && received.bytes.size() < limit) {
            const std::size_t size =
                socket_.read_some(asio::buffer(chunk, limit - received.bytes.size()), error);
            received.bytes.append(chunk.data(), size);
        }
        received.closed = error && error != asio::error::would_block;
        return received;
    }

private:
    void finish(std::error_code error) { succeeded_ = !error; }

    /// Runs the operation just started until it finishes or the time is up.
    bool await(Millis timeout, const std::function<void()>& whileWaiting) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
        succeeded_.reset();
        io_.restart();
        while (true) {
            io_.run_for(kWaitSlice);
            if (succeeded_ || std::chrono::steady_clock::now() >= deadline) return succeeded_.value_or(false);
            if (whileWaiting) whileWaiting();
        }
    }

    asio::io_context io_;
    tcp::resolver resolver_{io_};
    tcp::socket socket_{io_};
    std::string outgoing_;
    std::optional<bool> succeeded_;
};

}  // namespace

std::unique_ptr<Socket> connectSocket(const std::string& host, int port, Millis timeout,
                                      const std::function<void()>& whileWaiting) {
    constexpr int kHighestPort = 65535;
    if (host.empty() || port <= 0 || port > kHighestPort) return nullptr;
    auto socket = std::make_unique<AsioSocket>();
    return socket->connect(host, port, timeout, whileWaiting) ? std::move(socket) : nullptr;
}

}  // namespace kingdoms::platform
