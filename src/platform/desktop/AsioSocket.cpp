/*
 * Opens a TCP connection and exchanges bytes over it on the caller's thread, which gets control
 * back between short slices of waiting. Each asynchronous step is started and then handed to
 * await(), which runs the io_context until finish() records the outcome or the deadline passes.
 * The name look-up is the exception and is polled from a thread of its own. Connecting must
 * succeed before anything is received, because it is what makes the socket non-blocking.
 */
#include "platform/desktop/AsioSocket.h"

#include <future>
#include <optional>
#include <thread>
#include <utility>
// Asio needs <utility> and does not include it.
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace kingdoms::platform {
namespace {

using asio::ip::tcp;

using Deadline = std::chrono::steady_clock::time_point;

constexpr std::chrono::milliseconds kWaitSlice{15};

Deadline deadlineAfter(Millis timeout) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
}

/// A look-up cannot be cancelled, and Asio's own would be waited for when the socket closes. This one
/// has a thread that can be left behind.
std::future<tcp::resolver::results_type> lookUp(const std::string& host, int port) {
    // Host and port are copied in, since the thread may still be resolving after the caller has
    // given up.
    std::packaged_task task([host, port] {
        asio::io_context io;
        std::error_code ignored;
        return tcp::resolver(io).resolve(host, std::to_string(port), ignored);
    });
    // Taken before the task moves into the thread. Unlike a future from std::async, this one does
    // not wait when it is destroyed.
    auto addresses = task.get_future();
    std::thread(std::move(task)).detach();
    return addresses;
}

class AsioSocket final : public Socket {
public:
    explicit AsioSocket(std::function<void()> whileWaiting) : whileWaiting_(std::move(whileWaiting)) {}

    bool connect(const std::string& host, int port, Millis timeout) {
        const Deadline deadline = deadlineAfter(timeout);
        auto addresses = lookUp(host, port);
        while (addresses.wait_for(kWaitSlice) != std::future_status::ready) {
            if (!keepWaiting(deadline)) return false;
        }
        asio::async_connect(
            socket_, addresses.get(),
            [this](std::error_code failure, const tcp::endpoint& /*peer*/) { finish(failure); });
        if (!await(deadline)) return false;
        std::error_code error;
        socket_.set_option(tcp::no_delay(true), error);
        socket_.non_blocking(true, error);
        return !error;
    }

    bool send(std::string_view bytes, Millis timeout) override {
        // The write refers to these bytes until it ends, so they are kept in a member and not in
        // the caller's view.
        outgoing_ = bytes;
        asio::async_write(socket_, asio::buffer(outgoing_),
                          [this](std::error_code error, std::size_t /*sent*/) { finish(error); });
        if (await(deadlineAfter(timeout))) return true;
        // Part of it may be out, so nothing that follows would make sense to the peer.
        std::error_code ignored;
        socket_.close(ignored);
        // Closing cancels the write but its handler is still queued. Running it here keeps it from
        // setting the result of a later await().
        io_.restart();
        io_.poll();
        return false;
    }

    // Takes what has already arrived and does not wait for more. With a limit of 5000 the first
    // read asks for 4096 bytes and the next for at most 904. Bytes read before the peer closed are
    // still returned along with `closed`.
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

    bool keepWaiting(Deadline deadline) const {
        if (whileWaiting_) whileWaiting_();
        return std::chrono::steady_clock::now() < deadline;
    }

    /// Runs the operation just started until it finishes or the time is up.
    bool await(Deadline deadline) {
        // Forgets the previous operation's result. The loop below runs at least once, so even a
        // timeout of 0 gives the operation one slice.
        succeeded_.reset();
        io_.restart();
        do {
            io_.run_for(kWaitSlice);
        } while (!succeeded_ && keepWaiting(deadline));
        return succeeded_.value_or(false);
    }

    std::function<void()> whileWaiting_;
    // Declared before the socket, which is built on it and has to be destroyed first.
    asio::io_context io_;
    tcp::socket socket_{io_};
    std::string outgoing_;
    std::optional<bool> succeeded_;
};

}  // namespace

std::unique_ptr<Socket> connectSocket(const std::string& host, int port, Millis timeout,
                                      const std::function<void()>& whileWaiting) {
    constexpr int kHighestPort = 65535;
    if (host.empty() || port <= 0 || port > kHighestPort) return nullptr;
    auto socket = std::make_unique<AsioSocket>(whileWaiting);
    return socket->connect(host, port, timeout) ? std::move(socket) : nullptr;
}

}  // namespace kingdoms::platform
