#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "standin/Server.h"

namespace kingdoms {

/// A bare connection to a stand-in, for testing its rules without the game's client.
class WireClient {
public:
    explicit WireClient(standin::Server& server);
    ~WireClient();

    /// Each of these three returns the reply, or an absent value when none comes.
    Value login(int userId, const standin::Credentials& credentials);
    Value ask(int op, const Value& params = Value::object());
    Value askWithFields(int op, const std::vector<std::string>& fields);

    void write(std::string_view bytes);
    /// Lets the server run and returns what it sent.
    const std::vector<Value>& receive();

    /// What came with the last `receive` or request, pushes included.
    const std::vector<Value>& messages() const { return messages_; }
    std::vector<int> ops() const;
    const std::set<int>& flagsSeen() const { return flagsSeen_; }
    bool isClosed() const { return isClosed_; }

private:
    struct Socket;

    void cutFrames();

    standin::Server& server_;
    std::unique_ptr<Socket> socket_;
    std::string received_;
    std::string fragments_;
    std::vector<Value> messages_;
    std::set<int> flagsSeen_;
    bool isClosed_ = false;
};

}  // namespace kingdoms
