/*
 * Carries requests to the game server and turns its byte stream into events. send() builds and
 * writes a frame, while a timer polls the socket and passes the bytes on to be cut into frames,
 * inflated or joined, parsed as JSON and dispatched. A handler may send in turn, and a failed
 * write reconnects on the spot, so the stream can be replaced while its bytes are still being
 * worked through; `generation_` lets the reading methods notice that. reconnect() repeats
 * connecting and logging in until it works or the player has to be asked.
 */
#include "runtime/LibSocket.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/compression.h"
#include "base/log.h"
#include "base/strings.h"
#include "runtime/DBHelper.h"
#include "runtime/I18n.h"
#include "runtime/LibByteArray.h"
#include "runtime/LibLogin.h"
#include "runtime/Services.h"

namespace kingdoms {
namespace {

using LibByteArray::kMaxShort;
using LibByteArray::kShortSize;

// Compared as whole values, not as bits: a flag of 5 matches none of them and its frame is
// dropped.
enum Flag { kPlain = 0, kCompressed = 1, kFragment = 2, kLastFragment = 4 };

/// A frame is looked at once this much of it is there.
constexpr std::size_t kLookAhead = 4;
/// These go out without a tap of the player, so they raise no busy indicator.
constexpr std::array kQuietRequests{protocol::C_PING, protocol::C_BATTLE_GET_TEAMLIST,
                                    protocol::C_MAIL_CHECKNEW};
/// No screen waits for these.
constexpr std::array kQuietReplies{protocol::S_PING, protocol::C_MAIL_CHECKNEW + 1};

void logBody(std::string_view body) {
    log::info(escapeControls(body));
}

/// Empty when the stream is invalid or inflates to too much.
std::string unCompress(std::string_view body) {
    std::optional<std::string> text = compression::inflate(body, LibSocket::kMaxReplySize);
    if (!text) {
        log::warning("* unCompress error!");
        return {};
    }
    logBody(*text);
    return std::move(*text);
}

}  // namespace

LibSocket::LibSocket(Client& client) : client_(client) {}

// Defined here because the header only declares `platform::Socket`, and destroying the
// `unique_ptr` needs the full type.
LibSocket::~LibSocket() = default;

bool LibSocket::init(const ServerRecord& server) {
    // Kept as members so that reconnect() can reach the same server again.
    host_ = server.serverHost;
    port_ = server.serverPort;
    log::info(fmt::format("initSocket : {}, {}", escapeControls(host_), port_));
    return connect();
}

bool LibSocket::connect() {
    // Raised even if the attempt fails, so that reading methods further up the call stack abandon
    // the old stream. The leftovers cleared below would otherwise be joined to the first bytes of
    // the new one.
    ++generation_;
    last_msg_buffer_.clear();
    pkg_.clear();
    pkgTooLarge_ = false;
    if (socket_) closeSocket();

    socket_ = client_.stage.platform().network->connect(host_, port_, TIMEOUT_INTERVAL);
    if (!socket_) {
        log::warning("Socket Error!");
        return false;
    }
    log::info(fmt::format("-> connection ok! client ip = {}", escapeControls(host_)));
    Scheduler& scheduler = client_.stage.scheduler();
    recvId_ = scheduler.every(*this, RECEIVE_INTERVAL, [this] { doReceive(); });
    heartId_ = scheduler.every(*this, HEARTBEAT_INTERVAL, [this] { heartbeat(); });
    client_.stage.setBusy(false);
    return true;
}

void LibSocket::closeSocket() {
    // doReceive() uses `socket_` without a check, so its job has to stop with the socket.
    recvId_.cancel();
    heartId_.cancel();
    socket_.reset();
    client_.stage.setBusy(false);
}

bool LibSocket::send(int op, const std::vector<Value>& fields) {
    std::string payload = LibByteArray::writeShort(op);
    for (const Value& field : fields) payload += LibByteArray::writeUTF(field);
    // Checked before the connection is looked at, so that false means nothing was touched, not
    // even by a reconnect.
    if (payload.size() > kMaxShort) {
        log::warning(fmt::format("request {} refused: {} bytes do not fit a frame", op, payload.size()));
        return false;
    }
    if (!socket_) {
        reconnect();
        return true;
    }

    if (std::ranges::count(kQuietRequests, op) == 0) client_.stage.setBusy(true);
    // The length does not count itself: a request without fields has a payload of 2 bytes, the
    // operation number, and makes a frame of 4.
    const std::string frame = LibByteArray::writeShort(payload.size()) + payload;
    log::info(fmt::format("* Send OP({})\tDataLen\t{}", op, frame.size()));
    sendPacket(frame);
    return true;
}

void LibSocket::sendPacket(std::string_view frame) {
    if (socket_->send(frame, TIMEOUT_SEND_INTERVAL)) return;
    // After half a frame the server would misread all that follows.
    log::warning("* sendPacket, the frame was not written whole");
    closeSocket();
    reconnect();
}

void LibSocket::doReceive() {
    // Taken before the handlers run. If one of them reconnects, a close read from the old stream
    // must not bring down the new one.
    const int generation = generation_;
    const platform::Socket::Received received = socket_->receive(RECEIVE_BUFFER_SIZE);
    // Handled before the close is acted on, since the last read can still bring complete replies.
    if (!received.bytes.empty()) handle_recv_message(received.bytes);
    if (generation != generation_ || (socket_ && !received.closed)) return;
    log::warning("* doReceive, err=closed");
    reconnect();
}

void LibSocket::handle_recv_message(std::string_view bytes) {
    // The handlers may reconnect, which empties the member, so the frames are cut from a local.
    const int generation = generation_;
    std::string buffer = std::exchange(last_msg_buffer_, {});
    std::string_view rest = buffer.append(bytes);
    while (rest.size() >= kLookAhead) {
        const std::size_t length = LibByteArray::readShort(rest);
        // The length covers the flag and the body but not itself. A length of 6 ends the frame at
        // 8, with the flag at offset 2 and 5 bytes of body from offset 3.
        const std::size_t end = kShortSize + length;
        const int flag = static_cast<unsigned char>(rest[kShortSize]);
        log::info(fmt::format("recv packetLen={},End={},Total={},zflag={}", length, end, rest.size(), flag));
        if (rest.size() < end) break;

        // A frame of length 0 has neither flag nor body; `length - 1` would wrap around, and the
        // flag read above belongs to whatever follows.
        if (length > 0) handleRecdivedPacket(flag, rest.substr(kShortSize + 1, length - 1));
        // The rest came from the replaced stream and must not be stored in the buffer of the new
        // one.
        if (generation != generation_) return;
        rest.remove_prefix(end);
    }
    // What is left waits for the next read to be appended. It is copied here, as `buffer` ends
    // with this call.
    last_msg_buffer_ = rest;
}

void LibSocket::handleRecdivedPacket(int flag, std::string_view body) {
    logBody(body);
    switch (flag) {
        case kPlain: return dispatchReply(body);
        case kCompressed: return dispatchReply(unCompress(body));
        case kFragment: return collectFragment(body);
        case kLastFragment:
            collectFragment(body);
            pkgTooLarge_ = false;
            // `pkg_` is emptied before any handler runs. After an oversized reply it is empty
            // already, and dispatchReply() ignores an empty text.
            return dispatchReply(std::exchange(pkg_, {}));
        default: log::warning(fmt::format("frame with the unknown flag {} dropped", flag));
    }
}

void LibSocket::collectFragment(std::string_view body) {
    if (pkgTooLarge_) return;
    // Exactly 16,777,216 bytes still pass. Beyond that the flag stays set, so the remaining
    // fragments are ignored until the last one clears it.
    pkgTooLarge_ = pkg_.size() + body.size() > kMaxReplySize;
    if (pkgTooLarge_) {
        log::warning(fmt::format("fragmented reply of more than {} bytes dropped", kMaxReplySize));
        // Swapping gives the memory back, where clear() may keep the capacity.
        std::string().swap(pkg_);
    } else {
        pkg_ += body;
    }
}

void LibSocket::dispatchReply(std::string_view json) {
    if (json.empty()) return;
    const Value reply = Value::parse(json).value_or(Value());
    if (!reply.isObject()) return log::warning("reply dropped: not a JSON object");

    EventBus& bus = client_.stage.bus();
    const Value op = reply["op"];
    const Value serverTime = reply["serverTime"];
    if (op.isAbsent()) {
        // A message without an op is not a reply: it can only report the server's time.
        if (serverTime.isPresent()) bus.dispatch(events::kServerTime, {{"serverTime", serverTime}});
        return;
    }
    const std::optional<int> number = op.toInt();
    if (!number) return log::warning("reply dropped: its op is not a number");

    // The clock is set before the reply's handlers are called.
    if (serverTime.toNumber()) client_.utils.setCurrTime(serverTime.asLong());
    bus.dispatch(events::reply(*number), reply);
    const bool quiet = std::ranges::count(kQuietReplies, *number) > 0;
    log::info(
        fmt::format("{:17}[[[[[[[[[[[[[[[[ {}op = {}]]]]]]]]]]]]]]]]", "", quiet ? "NOT " : "", *number));
    if (!quiet) bus.dispatch(events::kLoadDataComplete, op);
}

void LibSocket::heartbeat() {
    // A ping that cannot be written starts a reconnect like any other request, so a dead
    // connection is noticed even when the player does nothing.
    send(protocol::C_PING, {client_.stage.random().between(1, kMaxShort)});
}

void LibSocket::reconnect() {
    // While the question is open, a request would block for another series and put a second question over it.
    if (reconnecting_ || asking_) return;
    // A login that fails to write calls reconnect() again from inside the loop; this flag makes
    // that call return, and the loop counts the failure.
    reconnecting_ = true;
    closeSocket();
    // Done before the loop, so that the new login does not run among screens still waiting on the
    // old connection.
    client_.libScene.connectionLost();
    while (true) {
        if (connect()) reLogin();
        // A login that could not be written has closed the socket again, and counts as a failed attempt.
        if (socket_) break;
        // The count starts at 1, so the fifth failure in a row asks the player. It carries over
        // between calls: after two failures and a success, the next series asks at its third
        // failure.
        if (curr_connect_times_ >= MAX_RECONNECT_LIMIT) {
            askToReconnect();
            break;
        }
        ++curr_connect_times_;
    }
    reconnecting_ = false;
}

void LibSocket::askToReconnect() {
    log::warning(" > MAX_RECONNECT_LIMIT show alert");
    curr_connect_times_ = 0;
    asking_ = true;
    const auto tryAgain = [this] {
        // Cleared first, because reconnect() returns at once while `asking_` is set.
        asking_ = false;
        reLogin();
    };
    const auto leave = [this] {
        asking_ = false;
        SceneBase* start = client_.navigator.sceneFirst();
        client_.libScene.changeInterface(client_.libScene.newInterface(), start);
    };
    client_.navigator.newConfirm(*this, client_.i18n._("sys_network_reconnect"), tryAgain, leave);
}

void LibSocket::reLogin() {
    log::info("******LibSocket.reLogin******");
    const std::optional<AccountRow>& current = client_.model.loginUser;
    if (!current) return;
    // The login uses the row as now saved, not the copy in the model. Without an earlier login or
    // a saved row nothing is sent.
    const auto saved = AccountRow::from(
        client_.dbHelper.fetchTable(DBHelper::TABLE_USER, {{"passport", current->passport}}));
    if (saved) client_.libLogin.login(*saved);
}

}  // namespace kingdoms
