#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/protocol.h"
#include "engine/Stage.h"

namespace kingdoms {
namespace {

standin::Options forTests(standin::Options options) {
    options.cheapHashing = true;
    return options;
}

// The defaults go in first, so a given field of the same name wins: message(5, {{"ret", 3}}) has
// "op" 5 and "ret" 3.
Value message(int number, const Value& fields) {
    Value whole{{"op", number}, {"ret", 0}};
    for (const Value::Field& field : fields.fields()) whole.set(field.key, field.value);
    return whole;
}

}  // namespace

// The class declares clock_ before server_, so the clock exists when the server is built on it.
// Both callbacks hold `this`, so the object must stay where it was built.
TestServer::TestServer(standin::Options options) : server_(forTests(std::move(options)), *clock_) {
    server_.observe([this](const standin::Request& request) {
        if (request.op == protocol::C_PING) return;
        requests_.push_back(request);
        requests_.back().params = request.params.clone();
    });
    server_.filterReplies([this](Value reply) { return tamper(std::move(reply)); });
}

std::vector<int> TestServer::sentOps() const {
    std::vector<int> ops;
    for (const standin::Request& request : requests_) ops.push_back(request.op);
    return ops;
}

std::vector<Value> TestServer::allSent(int op) const {
    std::vector<Value> sent;
    for (const standin::Request& request : requests_) {
        if (request.op != op) continue;
        sent.push_back(request.params.isObject() ? request.params.clone() : Value::arrayOf(request.fields));
        // This edits the clone, so the noted request keeps its "op".
        sent.back().erase("op");
    }
    return sent;
}

Value TestServer::lastSent(int op) const {
    const std::vector<Value> sent = allSent(op);
    return sent.empty() ? Value() : sent.back();
}

void TestServer::expectRequest(int op, const Value& params, const char* file, int line) const {
    const Value sent = lastSent(op);
    if (sent.isAbsent()) {
        ADD_FAILURE_AT(file, line) << "no request " << op << " among " << Value::arrayOf(sentOps());
    } else if (sent != params) {
        ADD_FAILURE_AT(file, line) << "request " << op << " was " << sent << ", not " << params;
    }
}

void TestServer::expectNoRequest(int op, const char* file, int line) const {
    if (const Value sent = lastSent(op); sent.isPresent()) {
        ADD_FAILURE_AT(file, line) << "request " << op << " was sent: " << sent;
    }
}

void TestServer::rewriteNext(int replyNumber, std::function<void(const Value&)> change) {
    // A Value can be changed through a const reference, so `change` edits the very reply that is
    // returned next.
    tamperings_.push_back({replyNumber, [change = std::move(change)](Value reply) {
                               change(reply);
                               return reply;
                           }});
}

void TestServer::replaceNext(int replyNumber, const Value& fields) {
    tamperings_.push_back(
        {replyNumber, [reply = message(replyNumber, fields)](const Value&) { return reply; }});
}

void TestServer::dropNext(int replyNumber) {
    tamperings_.push_back({replyNumber, [](const Value&) { return Value(); }});
}

void TestServer::push(int number, const Value& fields) {
    server_.push(message(number, fields));
}

// The oldest tampering with the number wins. Its filter is moved out and its entry erased before
// it runs, so it may queue another without upsetting the list.
Value TestServer::tamper(Value reply) {
    const auto next = std::ranges::find(tamperings_, reply["op"].asInt(), &Tampering::replyNumber);
    if (next == tamperings_.end()) return reply;
    const standin::Server::Filter filter = std::move(next->filter);
    tamperings_.erase(next);
    return filter(std::move(reply));
}

void TestServer::pump(const Stage& driven) {
    for (Stage* stage : stages_) {
        if (stage != &driven) stage->update();
    }
    server_.poll();
}

}  // namespace kingdoms
