/*
 * Moves bytes between non-blocking sockets and a pair of buffers per connection, and turns the
 * received ones into requests. One round is `receive`, then any number of `send` calls, then
 * `flush`. A connection that fails or is closed stays in the map until the next `receive`, which
 * reports its end and removes it.
 */
#include "standin/net/Gateway.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

#include <array>
#include <map>

#include "base/StartupError.h"
#include "standin/net/framing.h"

namespace kingdoms::standin {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 16 * 1024;
constexpr int kReadsPerPoll = 16;
/// A client that leaves this much unread is cut off.
constexpr std::size_t kMaxUnsent = 32 * 1024 * 1024;

struct Connection {
    tcp::socket socket;
    std::string received{};
    std::string unsent{};

    void close() {
        asio::error_code ignored;
        socket.close(ignored);
    }

    void read() {
        std::array<char, kReadSize> buffer;
        asio::error_code error;
        // Reads at most 16 * 16 KiB = 256 KiB per call, so one busy client cannot hold up the
        // others. The rest waits in the system's buffer for the next call.
        for (int i = 0; i < kReadsPerPoll && !error; ++i) {
            received.append(buffer.data(), socket.read_some(asio::buffer(buffer), error));
        }
        // `would_block` just means that nothing more is there yet. The end of the stream is an
        // error too and closes the socket, but `received` keeps its bytes, so requests that came
        // before the end still get through.
        if (error && error != asio::error::would_block) close();
    }

    void write() {
        asio::error_code error;
        while (!unsent.empty() && !error) unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
        if ((error && error != asio::error::would_block) || unsent.size() > kMaxUnsent) close();
    }
};

}  // namespace

struct Gateway::Sockets {
    // Declared first, so that it is destroyed after the acceptor and the sockets that depend on
    // it.
    asio::io_context context;
    std::optional<tcp::acceptor> acceptor;
    std::map<ConnectionId, Connection> connections;
};

Gateway::Gateway(int port) : sockets_(std::make_unique<Sockets>()), port_(port) {
    setListening(true);
}

// Defined here because `Sockets` must be a complete type where the pointer deletes it.
Gateway::~Gateway() = default;

void Gateway::setListening(bool listening) {
    auto& acceptor = sockets_->acceptor;
    // Frees the port before it is bound again. Connections already accepted are left alone.
    acceptor.reset();
    if (!listening) return;
    try {
        acceptor.emplace(sockets_->context, tcp::endpoint(asio::ip::address_v4::loopback(), port_));
        acceptor->non_blocking(true);
        // Keeps the port that was really bound, so after starting with port 0, listening again
        // returns to the same one.
        port_ = acceptor->local_endpoint().port();
    } catch (const asio::system_error& error) {
        throw StartupError(fmt::format("cannot listen on port {}: {}", port_, error.code().message()));
    }
}

void Gateway::acceptWaiting() {
    while (sockets_->acceptor) {
        asio::error_code error;
        tcp::socket socket = sockets_->acceptor->accept(error);
        if (error) return;
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        if (!error) sockets_->connections.emplace(++lastId_, Connection{std::move(socket)});
    }
}

std::vector<Gateway::Arrival> Gateway::receive() {
    acceptWaiting();
    std::vector<Arrival> arrivals;
    for (auto& [id, connection] : sockets_->connections) {
        connection.read();
        while (auto request = takeRequest(connection.received)) arrivals.push_back({id, std::move(request)});
        if (!connection.socket.is_open()) arrivals.push_back({id, std::nullopt});
    }
    // Waits until the loop is done, since erasing inside it would invalidate its iterator.
    std::erase_if(sockets_->connections, [](const auto& entry) { return !entry.second.socket.is_open(); });
    return arrivals;
}

std::vector<ConnectionId> Gateway::connections() const {
    std::vector<ConnectionId> ids;
    for (const auto& entry : sockets_->connections) ids.push_back(entry.first);
    return ids;
}

void Gateway::send(ConnectionId connection, std::string_view bytes) {
    const auto found = sockets_->connections.find(connection);
    if (found != sockets_->connections.end()) found->second.unsent += bytes;
}

void Gateway::flush() {
    for (auto& entry : sockets_->connections) entry.second.write();
}

void Gateway::closeAll() {
    // Takes in the clients still queued at the acceptor, so that they are closed as well.
    acceptWaiting();
    for (auto& entry : sockets_->connections) entry.second.close();
}

}  // namespace kingdoms::standin
