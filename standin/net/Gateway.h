#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "standin/Request.h"

namespace kingdoms::standin {

using ConnectionId = int;

/// The game server's TCP connections. Nothing here blocks.
class Gateway {
public:
    struct Arrival {
        ConnectionId connection = 0;
        std::optional<Request> request;  ///< none: the connection has ended
    };

    /// Listens on loopback; port 0 takes any free one. Throws StartupError.
    explicit Gateway(int port);
    ~Gateway();

    int port() const { return port_; }
    void setListening(bool listening);

    /// Accepts new connections and returns, in order, what has arrived on each.
    std::vector<Arrival> receive();
    std::vector<ConnectionId> connections() const;

    /// Queues bytes for `flush`, which writes as much as the sockets take.
    void send(ConnectionId connection, std::string_view bytes);
    void flush();
    void closeAll();

private:
    struct Sockets;

    void acceptWaiting();

    std::unique_ptr<Sockets> sockets_;
    int port_;
    ConnectionId lastId_ = 0;
};

}  // namespace kingdoms::standin
