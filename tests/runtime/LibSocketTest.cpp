/*
 * Checks the framing of requests and replies byte by byte, and what the socket does with damaged
 * input and lost connections. The fixture connects and listens for op 42, whose number n shows
 * which replies got through and in what order. Many tests end with a good reply, to prove that the
 * stream is still in step after what came before.
 */
#include <gmock/gmock.h>

#include "base/compression.h"
#include "runtime/LibSocket.h"
#include "support/LogWatcher.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class LibSocketTest : public testing::Test, public RuntimeRig {
protected:
    LibSocketTest() {
        EXPECT_TRUE(connect());
        // A reply is announced under "Listener" and its op, with its body as the value.
        stage.bus().listen("Listener42", client,
                           [this](const Event& event) { heard.push_back(event.value["n"].asInt()); });
    }

    static std::string json(int n) { return Value{{"op", 42}, {"n", n}}.dump(); }
    static std::string frame(int flag, std::string_view body) { return ScriptedPeer::frame(flag, body); }

    // Sends no more than one receive buffer for each tick, so the client reads along as the peer
    // writes. The last piece may be shorter, hence the min.
    void feed(std::string_view bytes) {
        for (; !bytes.empty(); bytes.remove_prefix(std::min(bytes.size(), LibSocket::RECEIVE_BUFFER_SIZE))) {
            peer.write(bytes.substr(0, LibSocket::RECEIVE_BUFFER_SIZE));
            tick();
        }
    }

    LibSocket& libSocket = client.libSocket;
    std::vector<int> heard;
};

TEST_F(LibSocketTest, WritesRequestFrames) {
    libSocket.send(1, {42});
    // The first two bytes count what follows them: 2 for the op, 2 for the field's length and 2
    // for "42" make 6. High bytes come first.
    EXPECT_EQ(peer.takeBytes(), "\x00\x06\x00\x01\x00\x02"s + "42");
    EXPECT_FALSE(stage.isBusy());

    libSocket.send(201);
    EXPECT_EQ(peer.takeBytes(), "\x00\x02\x00\xc9"s);
    EXPECT_TRUE(stage.isBusy());

    // A null value goes out as the text nil and an empty string as a length of zero, so the size
    // is 2 + 2 + 3 + 2 = 9.
    libSocket.send(10, {Value(), ""});
    EXPECT_EQ(peer.takeBytes(), "\x00\x09\x00\x0a\x00\x03nil\x00\x00"s);
}

TEST_F(LibSocketTest, RefusesARequestTooLargeForAFrame) {
    // Op and field length add 4 bytes, so 65,532 makes 65,536, one more than two bytes can count.
    // With 65,531 the frame is exactly full.
    EXPECT_FALSE(libSocket.send(10, {std::string(65'532, 'x')}));
    EXPECT_EQ(peer.takeBytes(), "");
    EXPECT_FALSE(stage.isBusy());
    EXPECT_TRUE(libSocket.send(10, {std::string(65'531, 'x')}));
    EXPECT_TRUE(peer.takeBytes().starts_with("\xff\xff\x00\x0a\xff\xfb"s));
}

TEST_F(LibSocketTest, AnySplitOfTheStreamGivesTheSameReplies) {
    std::string badChecksum = compression::deflate(json(3));
    // Spoils only the checksum at the end of the compressed data. The text still unpacks, and
    // reply 3 is expected to be heard.
    badChecksum.back() ^= 1;
    // Flag 0 is a plain body, 1 a compressed one, 2 a part and 4 the last part. The frame with
    // flag 9 comes between the parts of reply 4 and must not break it up. Reply 5 is a last part
    // with none before it and stands alone.
    const std::string stream = "\x00\x10\x00"s + R"({"op":42,"n":1})" +
                               frame(1, compression::deflate(json(2))) + frame(1, badChecksum) +
                               frame(2, R"({"op")") + frame(2, ":42,") + frame(9, "other") +
                               frame(4, R"("n":4})") + "\x00\x00"s + frame(0, "") + frame(4, json(5));
    // Small steps also cut through the length bytes themselves.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        heard.clear();
        for (std::size_t at = 0; at < stream.size(); at += step)
            feed(std::string_view(stream).substr(at, step));
        ASSERT_THAT(heard, ElementsAre(1, 2, 3, 4, 5)) << "in pieces of " << step;
    }
}

TEST_F(LibSocketTest, GarbageNeverStopsTheLoop) {
    const std::string deflated = compression::deflate(json(9));
    std::string stream = frame(1, "not zlib") + frame(1, deflated.substr(0, deflated.size() / 2));
    for (const char* body :
         {"{", "[42]", "42", R"({"op":{}})", R"({"op":1e99})", R"({"op":3,"serverTime":1e300})"}) {
        stream += frame(0, body);
    }
    stream += frame(0, std::string(60'000, '['));
    // A fixed seed makes a failing run repeatable.
    Random random(1);
    for (int i = 0; i < 300; ++i) {
        std::string noise(random.between(0, 80), ' ');
        for (char& byte : noise) byte = static_cast<char>(random.next());
        stream += frame(random.between(0, 5), noise);
    }
    // The noise may have left a reply half collected. The empty last part closes it before the
    // good reply comes.
    feed(stream + frame(4, "") + frame(0, json(1)));
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(device.network().connectAttempts, 1);
}

TEST_F(LibSocketTest, DropsOversizedRepliesWhole) {
    const log::Redirect quiet([](log::Level, std::string_view) {});
    const std::string blanks(60'000, ' ');
    // Starting from 0 and including the limit makes the parts add up to more than the limit. They
    // are handed over directly, without the socket.
    for (std::size_t size = 0; size <= LibSocket::kMaxReplySize; size += blanks.size()) {
        libSocket.handle_recv_message(frame(2, blanks));
    }
    // This part is valid JSON by itself, so hearing 1 would mean that only some of the oversized
    // reply had been dropped.
    feed(frame(4, json(1)));
    // Small on the wire and too large only once unpacked, so the limit must hold for the unpacked
    // size.
    feed(frame(1, compression::deflate(std::string(LibSocket::kMaxReplySize, ' ') + json(2))));
    feed(frame(2, " ") + frame(4, json(3)));
    EXPECT_THAT(heard, ElementsAre(3));
}

TEST_F(LibSocketTest, LogsBodiesWithoutTheirControlBytes) {
    LogWatcher log;
    // The same bytes come once plain and once compressed. A line break kept in the log would let a
    // body begin a log line of its own.
    feed(frame(0, "\x1b[2J\nforged") + frame(1, compression::deflate("\x1b[2J")));
    EXPECT_TRUE(log.contains("forged"));
    EXPECT_FALSE(log.contains("\x1b"));
    EXPECT_FALSE(log.contains("\nforged"));
}

TEST_F(LibSocketTest, RepliesSetTheClockAndAnnounceTheirArrival) {
    std::vector<Value> announced;
    const auto note = [&](const Event& event) { announced.push_back(event.value); };
    stage.bus().listen(events::kLoadDataComplete, client, note);
    stage.bus().listen(events::kServerTime, client, note);
    Seconds seenByListener = 0;
    stage.bus().listen("Listener11", client,
                       [&](const Event&) { seenByListener = client.utils.getCurrTime(); });

    // Replies 2 and 1716 are not announced as loaded data, so they are missing from the list
    // below.
    receive(2);
    receive(1716);
    receive(11, {{"serverTime", 1000}});
    // Without an op the body itself is announced as server time, and the clock keeps its value:
    // 1000 plus the 60 seconds skipped gives 1060.
    peer.reply({{"serverTime", 5}});
    for (const double absurd : {-1e300, 1e300, -1.0, 1e15}) receive(3, {{"serverTime", absurd}});
    driver.skip(60'000);

    // The clock is set before the listeners of the same reply run.
    EXPECT_EQ(seenByListener, 1000);
    EXPECT_EQ(client.utils.getCurrTime(), 1060);
    EXPECT_THAT(announced,
                ElementsAre(Value(11), Value{{"serverTime", 5}}, Value(3), Value(3), Value(3), Value(3)));
    EXPECT_THAT(peer.takeOps(), ElementsAre(protocol::C_PING));
}

TEST_F(LibSocketTest, NothingOfAnOldConnectionReachesTheNewOne) {
    // Leaves behind a collected part and a frame that promises 0x50 = 80 bytes but ends early.
    // Only the complete reply 1 may be heard.
    peer.write(frame(0, json(1)) + frame(2, "{") + "\x00\x50\x00trunc"s);
    peer.hangUp();
    driver.skip(300, 100);
    EXPECT_EQ(device.network().connectAttempts, 2);

    stage.bus().listen("Listener43", client, [this](const Event&) { libSocket.reconnect(); });
    // Reply 2 would be unreadable if the old "{" were still in front of it. Reply 3 sits behind
    // the one whose listener reconnects, so it goes with the old connection.
    feed(frame(4, json(2)) + frame(0, R"({"op":43})") + frame(0, json(3)));
    feed(frame(0, json(4)));
    EXPECT_THAT(heard, ElementsAre(1, 2, 4));
    EXPECT_EQ(device.network().connectAttempts, 3);
}

TEST_F(LibSocketTest, ASendWithoutAConnectionIsDroppedAndReconnects) {
    libSocket.closeSocket();
    libSocket.send(201);
    EXPECT_TRUE(libSocket.isConnected());
    // The request that found no connection is not sent again on the new one.
    EXPECT_THAT(peer.takeOps(), IsEmpty());
}

TEST_F(LibSocketTest, AFailedWriteCountsAsALostConnection) {
    peer.hangUp();
    // The first write draws the reset; the next one fails. No read comes between to notice it.
    libSocket.send(201);
    libSocket.send(201);
    // The two writes lead to a single new connection, and the request after them arrives on it.
    EXPECT_EQ(device.network().connectAttempts, 2);
    libSocket.send(301);
    EXPECT_THAT(peer.takeOps(), ElementsAre(301));
}

}  // namespace
}  // namespace kingdoms
