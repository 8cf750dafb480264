// What the client adds to the unavoidable cost of a compressed reply.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include "base/compression.h"
#include "bench/figures.h"
#include "runtime/LibSocket.h"
#include "support/RuntimeRig.h"

namespace kingdoms::bench {
namespace {

constexpr int kRows = 100;
// Taken in turns, so that other work on the machine weighs on both alike; the fastest of each counts.
constexpr int kTurns = 6;

/// A long list with Thai texts, some 20 kB of JSON.
std::string sampleReply() {
    Random random(1);
    const Value rows = Value::array();
    for (int id = 1; id <= kRows; ++id) {
        rows.push({{"id", id},
                   {"name", fmt::format("ขุนพลแห่งแคว้นวารี {}", random.between(1, 9999))},
                   {"typeId", std::to_string(random.between(100, 123))},
                   {"level", random.between(1, 100)},
                   {"time", VirtualClock::kDefaultStart + random.between(0, 86'400)},
                   {"rate", random.between(0, 400) / 4.0},
                   {"positions", Value::array({random.between(1, 9), random.between(1, 9), 0})},
                   {"extend", {{"flag", random.chance(0.5)}, {"exp", random.between(0, 900'000)}}}});
    }
    return Value{{"op", protocol::S_TRAIN_GETHEROlIST},
                 {"ret", 0},
                 {"serverTime", VirtualClock::kDefaultStart},
                 {"rows", rows}}
        .dump();
}

/// Cutting, inflating, decoding and dispatching; log lines are made but not written.
void reply_client(benchmark::State& state) {
    RuntimeRig rig;
    rig.logIn();
    const std::string frame = ScriptedPeer::frame(1, compression::deflate(sampleReply()));
    std::int64_t rowsHeard = 0;
    rig.current()->listen(protocol::S_TRAIN_GETHEROlIST,
                          [&](const ReplyEvent& event) { rowsHeard += event.value["rows"].size(); });
    for ([[maybe_unused]] auto iteration : state) rig.client.libSocket.handle_recv_message(frame);
    if (rowsHeard != state.iterations() * kRows) state.SkipWithError("replies went missing");
}

/// zlib into a buffer of the right size, then nlohmann-json's own parse.
void reply_bare(benchmark::State& state) {
    const std::string json = sampleReply();
    const std::string deflated = compression::deflate(json);
    std::vector<Bytef> text(json.size());
    for ([[maybe_unused]] auto iteration : state) {
        uLongf size = text.size();
        uncompress(text.data(), &size, reinterpret_cast<const Bytef*>(deflated.data()), deflated.size());
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (int turn = 0; turn < kTurns; ++turn) {
        benchmark::RegisterBenchmark("reply_client", reply_client)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("reply_bare", reply_bare)->Unit(benchmark::kMicrosecond);
    }
    return addRatio("reply_ratio", "reply_client", "reply_bare");
}();

}  // namespace
}  // namespace kingdoms::bench
