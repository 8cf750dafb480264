#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace kingdoms {

/// The far end of a real socket that sends only what the test tells it to, byte for byte.
class ScriptedPeer {
public:
    struct Request {
        int op = 0;
        std::vector<std::string> fields;
    };

    ScriptedPeer();
    ~ScriptedPeer();

    int port() const;

    // These act on the newest connection.
    void write(std::string_view bytes);
    /// One plain frame.
    void reply(const Value& message) { write(frame(0, message.dump())); }
    /// The bytes received since the last call.
    std::string takeBytes();
    std::vector<Request> takeRequests();
    std::vector<int> takeOps();
    void hangUp();

    static std::string frame(int flag, std::string_view body);

private:
    struct Sockets;

    void acceptWaiting();

    std::unique_ptr<Sockets> sockets_;
};

}  // namespace kingdoms
