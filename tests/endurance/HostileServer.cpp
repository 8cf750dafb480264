/*
 * Spoils a share of the test server's replies on their way to the client: some are held back,
 * repeated or turned into errors, others get wrong values inside. The filter set in the
 * constructor passes each reply through mutate(), which puts late messages aside until the caller
 * lets sendStragglers() push them. All choices come from one seeded generator, so adding or
 * reordering a draw changes what a given seed plays.
 */
#include "endurance/HostileServer.h"

#include "data/protocol.h"

namespace kingdoms {
namespace {

/// What comes all the time, or bars the whole game when spoilt, is spoilt less often.
double chanceOfMutating(int op) {
    using namespace protocol;
    constexpr std::array kEverywhere{
        S_PING, S_LOGIN, S_USER_OBJ, S_USER_UPDATA, S_CHAT, S_BATTLE_UPDATA_LIST, C_MAIL_CHECKNEW + 1};
    return std::ranges::count(kEverywhere, op) > 0 ? 0.1 : 0.6;
}

// An empty container counts as a plain value: there is nothing to descend into, so it is replaced
// whole.
bool isContainer(const Value& value) {
    return (value.isArray() || value.isObject()) && !value.empty();
}

}  // namespace

HostileServer::HostileServer(TestServer& server, std::uint64_t seed) : server_(server), random_(seed) {
    server_.server().filterReplies([this](const Value& reply) { return mutate(reply); });
}

HostileServer::~HostileServer() {
    // The filter holds this object's address and must be gone before the object is.
    server_.server().filterReplies({});
}

void HostileServer::sendStragglers() {
    if (!random_.chance(0.4)) return;
    // The list is emptied before the first push, so a message put aside meanwhile lands in a new
    // list, not in the one being walked.
    for (const Value& message : std::exchange(stragglers_, {})) server_.server().push(message);
}

Value HostileServer::mutate(const Value& original) {
    const int op = original["op"].asInt();
    if (!random_.chance(chanceOfMutating(op))) return original;
    ++mutations_[op];
    ++total_;

    // Copies share their elements, so without a clone the changes would reach the original as
    // well.
    Value reply = original.clone();
    // Of 25 kinds, 1 gives no reply, 2 only a late one, 3 and 4 one now and one later, 5 and 6 an
    // error code, 7 success without data; the other 18 (72%) spoil values.
    const int kind = random_.between(1, 25);
    if (kind == 1) return {};
    if (kind <= 4) {
        stragglers_.push_back(reply);
        return kind == 2 ? Value() : original;
    }
    if (kind <= 6) return {{"op", op}, {"ret", random_.chance(0.9) ? random_.between(1, 9) : 111}};
    if (kind == 7) return {{"op", op}, {"ret", 0}};

    // The op is taken out while values are spoilt and put back after, so it always survives.
    reply.erase("op");
    for (int changes = random_.between(1, 4); changes > 0; --changes) spoil(reply);
    reply.set("op", op);
    return reply;
}

void HostileServer::spoil(const Value& container) {
    const Value::Array items = container.items();
    // This also keeps the draw below from getting the range 0 to -1.
    if (items.empty()) return;
    // With one nested part among four items, the second draw raises its chance from 1/4 to 1/4 +
    // 3/4 * 1/4 = 7/16.
    int index = random_.between(0, container.size() - 1);
    // Most of what matters lies in the nested parts.
    if (!isContainer(items[index])) index = random_.between(0, container.size() - 1);
    if (isContainer(items[index]) && random_.chance(0.8)) return spoil(items[index]);

    if (container.isObject()) {
        // Changes made through this const reference reach the reply, since values share their
        // elements.
        container.set(container.fields()[index].key, replacementFor(items[index]));
    } else if (random_.chance(0.3)) {
        container.eraseAt(index);
    } else {
        container.setAt(index, replacementFor(items[index]));
    }
}

Value HostileServer::replacementFor(const Value& value) {
    // Entries listed twice are drawn twice as often. The numbers include both ends of the 32-bit
    // range, values near the 64-bit ends and one beyond any integer type; others stay close to the
    // real value: one more, negated, as text or wrapped in a container.
    const Value::Array choices{{},
                               {},
                               0,
                               -1,
                               1,
                               2.5,
                               987654,
                               2147483647,
                               -2147483648LL,
                               9e18,
                               -9e18,
                               1e300,
                               value.asNumber() + 1,
                               -value.asNumber(),
                               value.asText(),
                               "",
                               "x",
                               "../../x",
                               std::string(3000, 'w'),
                               "<a href=\"{\">\n</font>",
                               true,
                               false,
                               Value::array(),
                               Value::array(),
                               Value::object(),
                               Value::array({value}),
                               Value::array({{}, 1, "x"}),
                               Value{{"1", value}}};
    return random_.pick(choices);
}

}  // namespace kingdoms
