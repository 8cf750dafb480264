#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Clock.h"
#include "standin/Server.h"

namespace kingdoms {

class Stage;

/// The stand-in, inside the test's process and on a virtual clock, with every request noted.
class TestServer {
public:
    explicit TestServer(standin::Options options = {});

    standin::Server& server() { return server_; }
    standin::World& world() { return server_.world(); }
    const std::shared_ptr<VirtualClock>& sharedClock() const { return clock_; }

    /// Everything received, in order, heartbeats aside.
    const std::vector<standin::Request>& requests() const { return requests_; }
    std::vector<int> sentOps() const;
    /// The parameters, without "op", of each request of that number. A request that is not one JSON
    /// object gives the array of its fields.
    std::vector<Value> allSent(int op) const;
    /// Absent when there was none.
    Value lastSent(int op) const;
    /// Fails the test unless the last request of that number had exactly these parameters.
    void expectRequest(int op, const Value& params = Value::object(), const char* file = __builtin_FILE(),
                       int line = __builtin_LINE()) const;
    void expectNoRequest(int op, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    void forgetRequests() { requests_.clear(); }

    // Each of these tampers with the next reply or push of that number. The stand-in has still acted on
    // the request.
    void rewriteNext(int replyNumber, std::function<void(const Value& reply)> change);
    /// "op" is filled in, and "ret" is 0 unless given.
    void replaceNext(int replyNumber, const Value& fields);
    void refuseNext(int replyNumber, int ret) { replaceNext(replyNumber, {{"ret", ret}}); }
    void dropNext(int replyNumber);

    /// Sends every client a message, completed as by `replaceNext`. They read it within a tenth of a second.
    void push(int number, const Value& fields = {});

private:
    friend class TestClient;

    struct Tampering {
        int replyNumber = 0;
        standin::Server::Filter filter;
    };

    Value tamper(Value reply);
    /// Lets the server and every client but the one being driven catch up with the clock.
    void pump(const Stage& driven);

    std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
    standin::Server server_;
    std::vector<standin::Request> requests_;
    std::vector<Tampering> tamperings_;
    std::vector<Stage*> stages_;
};

}  // namespace kingdoms
