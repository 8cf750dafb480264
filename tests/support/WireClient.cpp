#include "support/WireClient.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "base/compression.h"

namespace kingdoms {
namespace {

constexpr std::size_t kLongestReply = 1 << 24;

// Two bytes, high one first: 300 becomes 1 and 44. The number must be below 65536.
std::string word(std::size_t number) {
    return {static_cast<char>(number >> 8), static_cast<char>(number & 0xff)};
}

}  // namespace

struct WireClient::Socket {
    asio::io_context context;
    asio::ip::tcp::socket tcp{context};
};

WireClient::WireClient(standin::Server& server) : server_(server), socket_(std::make_unique<Socket>()) {
    socket_->tcp.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(server.port())});
    socket_->tcp.set_option(asio::ip::tcp::no_delay(true));
    socket_->tcp.non_blocking(true);
}

WireClient::~WireClient() = default;

Value WireClient::login(int userId, const standin::Credentials& credentials) {
    const Value secret{{"ZV_PASSPORT", credentials.passport}, {"ZV_PASSWORD", credentials.password}};
    return askWithFields(protocol::C_LOGIN, {"nil", std::to_string(userId), "0", "", secret.dump()});
}

Value WireClient::ask(int op, const Value& params) {
    params.set("op", op);
    return askWithFields(op, {params.dump()});
}

Value WireClient::askWithFields(int op, const std::vector<std::string>& fields) {
    // Operation 5 with the one field "ab" gives the body 00 05 00 02 61 62, sent behind its
    // length, 00 06.
    std::string body = word(op);
    for (const std::string& field : fields) body += word(field.size()) + field;
    write(word(body.size()) + body);
    // A reply bears the number after its request's; pushes that came along stay in messages_.
    return Value::array(receive()).find("op", op + 1);
}

void WireClient::write(std::string_view bytes) {
    asio::write(socket_->tcp, asio::buffer(bytes));
}

const std::vector<Value>& WireClient::receive() {
    while (server_.poll()) {
    }
    std::array<char, 4096> buffer{};
    asio::error_code error;
    while (!error) received_.append(buffer.data(), socket_->tcp.read_some(asio::buffer(buffer), error));
    // would_block only means that nothing is left to read. Any other error counts as a closed
    // connection.
    isClosed_ = error != asio::error::would_block;
    messages_.clear();
    cutFrames();
    return messages_;
}

std::vector<int> WireClient::ops() const {
    std::vector<int> numbers;
    for (const Value& message : messages_) numbers.push_back(message["op"].asInt());
    return numbers;
}

void WireClient::cutFrames() {
    const auto byte = [this](int index) { return static_cast<unsigned char>(received_[index]); };
    while (received_.size() >= 3) {
        // The length covers the flag byte but not itself: with length 5, the body has 4 bytes and
        // the frame takes 7.
        const std::size_t length = byte(0) << 8 | byte(1);
        if (received_.size() < 2 + length) return;
        const int flag = byte(2);
        const std::string body = received_.substr(3, length - 1);
        received_.erase(0, 2 + length);
        flagsSeen_.insert(flag);
        fragments_ += flag == 1 ? compression::inflate(body, kLongestReply).value() : body;
        // Flag 2 means that more fragments follow, so parsing waits for a frame with another flag.
        if (flag != 2) messages_.push_back(Value::parse(std::exchange(fragments_, {})).value());
    }
}

}  // namespace kingdoms
