#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/Scheduler.h"

namespace kingdoms {

namespace platform {
class Socket;
}
class Client;
struct ServerRecord;

/// The one connection to the game server: request frames out, reply events in.
///
/// A request is a 16-bit length, a 16-bit operation number and its fields, each behind its own length.
/// A reply frame is a 16-bit length, a flag and a body of JSON: plain, compressed, or one fragment.
class LibSocket : public Owner {
public:
    static constexpr Millis TIMEOUT_INTERVAL = 8000;
    static constexpr Millis TIMEOUT_SEND_INTERVAL = 1000;
    static constexpr Millis HEARTBEAT_INTERVAL = 60'000;
    static constexpr Millis RECEIVE_INTERVAL = 100;
    static constexpr std::size_t RECEIVE_BUFFER_SIZE = 20'480;
    static constexpr int MAX_RECONNECT_LIMIT = 5;
    /// A longer reply is dropped.
    static constexpr std::size_t kMaxReplySize = std::size_t{16} << 20;

    explicit LibSocket(Client& client);
    ~LibSocket() override;

    /// Connects to that server. Blocks.
    bool init(const ServerRecord& server);
    void closeSocket();
    bool isConnected() const { return socket_ != nullptr; }
    const std::string& host() const { return host_; }
    int port() const { return port_; }

    /// Writes one request, each field as its text. Without a connection the request is dropped and a
    /// reconnect starts. False when it is too large for a frame, and nothing at all was done.
    bool send(int op, const std::vector<Value>& fields = {});

    /// Connects and logs in again; when that keeps failing, asks the player whether to go on. Blocks.
    void reconnect();

    /// Takes the next bytes of the stream and dispatches every reply that they complete.
    void handle_recv_message(std::string_view bytes);

private:
    bool connect();
    void sendPacket(std::string_view frame);
    void doReceive();
    void handleRecdivedPacket(int flag, std::string_view body);
    void collectFragment(std::string_view body);
    void dispatchReply(std::string_view json);
    void heartbeat();
    void askToReconnect();
    void reLogin();

    Client& client_;
    std::string host_;
    int port_ = 0;
    std::unique_ptr<platform::Socket> socket_;
    Job recvId_;
    Job heartId_;
    /// Counts connection attempts, so that a read notices when a handler has replaced its stream.
    int generation_ = 0;
    std::string last_msg_buffer_;
    /// The fragments so far of one reply.
    std::string pkg_;
    bool pkgTooLarge_ = false;
    /// Only the question to the player resets it; a successful reconnect does not.
    int curr_connect_times_ = 1;
    bool reconnecting_ = false;
    bool asking_ = false;
};

}  // namespace kingdoms
