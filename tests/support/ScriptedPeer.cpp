/*
 * Plays the server's side over a loopback socket, without a thread of its own: connections are
 * accepted when a test next writes, reads or hangs up. A request arrives as a counted payload that
 * holds a 16-bit op and then counted fields. A frame going out has a 16-bit length, a flag byte
 * and the body.
 */
#include "support/ScriptedPeer.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

namespace kingdoms {
namespace {

using asio::ip::tcp;

/// Cuts a big-endian 16-bit number off the front.
std::size_t takeShort(std::string_view& bytes) {
    // The casts keep bytes from 128 up from turning negative; the bytes 1 and 44 give 1 * 256 + 44
    // = 300.
    const std::size_t number =
        static_cast<unsigned char>(bytes.at(0)) * 256 + static_cast<unsigned char>(bytes.at(1));
    bytes.remove_prefix(2);
    return number;
}

std::string_view takeCounted(std::string_view& bytes) {
    const std::size_t count = takeShort(bytes);
    const std::string_view taken = bytes.substr(0, count);
    // A count larger than what is left makes this substr throw std::out_of_range.
    bytes = bytes.substr(count);
    return taken;
}

}  // namespace

struct ScriptedPeer::Sockets {
    asio::io_context context;
    // Port 0 lets the system pick a free one, which port() then reports.
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    tcp::socket connection{context};
};

ScriptedPeer::ScriptedPeer() : sockets_(std::make_unique<Sockets>()) {
    // Without this, accept in acceptWaiting would block once no connection is waiting, instead of
    // returning the error that ends its loop.
    sockets_->acceptor.non_blocking(true);
}

ScriptedPeer::~ScriptedPeer() = default;

int ScriptedPeer::port() const {
    return sockets_->acceptor.local_endpoint().port();
}

void ScriptedPeer::acceptWaiting() {
    while (true) {
        asio::error_code error;
        tcp::socket accepted = sockets_->acceptor.accept(error);
        if (error) return;
        accepted.set_option(tcp::no_delay(true));
        // Each newer connection replaces the one before, which the move assignment closes.
        sockets_->connection = std::move(accepted);
    }
}

void ScriptedPeer::write(std::string_view bytes) {
    acceptWaiting();
    asio::write(sockets_->connection, asio::buffer(bytes));
}

std::string ScriptedPeer::takeBytes() {
    acceptWaiting();
    asio::error_code ignored;
    // Only as much as has already arrived is asked for, so the read does not wait; with no
    // connection open the size is 0.
    std::string bytes(sockets_->connection.available(ignored), '\0');
    asio::read(sockets_->connection, asio::buffer(bytes), ignored);
    return bytes;
}

std::vector<ScriptedPeer::Request> ScriptedPeer::takeRequests() {
    std::vector<Request> requests;
    const std::string bytes = takeBytes();
    // The views point into `bytes`, so it has to outlive the loop.
    for (std::string_view stream = bytes; !stream.empty();) {
        std::string_view payload = takeCounted(stream);
        Request& request = requests.emplace_back(Request{.op = static_cast<int>(takeShort(payload))});
        while (!payload.empty()) request.fields.emplace_back(takeCounted(payload));
    }
    return requests;
}

std::vector<int> ScriptedPeer::takeOps() {
    std::vector<int> ops;
    for (const Request& request : takeRequests()) ops.push_back(request.op);
    return ops;
}

void ScriptedPeer::hangUp() {
    acceptWaiting();
    sockets_->connection.close();
}

std::string ScriptedPeer::frame(int flag, std::string_view body) {
    // The length counts the flag byte too: a body of 299 bytes gives 300, sent as 1 and 44.
    const std::size_t length = body.size() + 1;
    return std::string{static_cast<char>(length >> 8), static_cast<char>(length), static_cast<char>(flag)}
        .append(body);
}

}  // namespace kingdoms
