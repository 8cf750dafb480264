/*
 * Starts the server from the command line and drives it on the main thread until SIGINT or SIGTERM
 * arrives. The flags fill one `Options`, the server is built from it, and a single loop then
 * alternates between waiting for a signal and polling. Leaving that loop destroys the server in
 * the normal way, and a startup failure ends in exit code 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <exception>

#include "standin/Server.h"

namespace kingdoms::standin {
namespace {

constexpr int kHighestPort = 65535;
// 10 ms: the longest wait for a signal between two polls.
constexpr timespec kPollInterval{.tv_sec = 0, .tv_nsec = 10'000'000};

Address parseAddress(const std::string& text) {
    // The last colon splits the text, so a host may contain colons itself. A missing host or an
    // unreadable port becomes port 0, which the check below refuses.
    const auto colon = text.rfind(':');
    const bool hasHost = colon != std::string::npos && colon > 0;
    const int port = hasHost ? Value(text.substr(colon + 1)).toInt().value_or(0) : 0;
    if (port < 1 || port > kHighestPort) throw CLI::ValidationError("--list-server", "expected HOST:PORT");
    return {text.substr(0, colon), port};
}

// The options are bound by reference and written during parsing, so `options` must outlive the
// parse. A flag that is not given leaves its field as it was.
void addFlags(CLI::App& app, Options& options) {
    const CLI::Range ports(0, kHighestPort);
    app.add_option("--port", options.port, "Port of the game server (default: any free one)")->check(ports);
    app.add_option("--http-port", options.httpPort, "Port of the account service (default: any free one)")
        ->check(ports);
    app.add_option("--data", options.dataFolder, "Folder of the saved state (default: nothing is saved)")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Seed of the simulated players and of all luck");
    app.add_option("--start-level", options.startLevel, "New characters start at this level, tutorial done")
        ->check(CLI::Range(1, data::kMaxLevel));
    app.add_option_function<std::string>(
           "--list-server", [&options](const std::string& text) { options.listServer = parseAddress(text); },
           "Offer that game server as the newest")
        ->type_name("HOST:PORT");
}

void serveUntilStopped(const Options& options) {
    // Blocked before the web service starts its threads, so that the signals are only ever taken below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const SystemClock clock;
    Server server(options, clock);
    fmt::print("listening game={} http={}\n", server.port(), server.httpPort());
    // Output to a pipe is buffered in blocks, so without this a parent process waiting for the
    // ports might not see the line.
    std::fflush(stdout);
    while (sigtimedwait(&stopSignals, nullptr, &kPollInterval) < 0) server.poll();
}

int run(int argc, char** argv) {
    Options options{.liveCrowd = true};
    CLI::App app("A local game server and account service to play Kingdoms against.");
    addFlags(app, options);
    // This macro returns from `run` by itself, with CLI11's exit code, after `--help` or a bad
    // flag.
    CLI11_PARSE(app, argc, argv);
    serveUntilStopped(options);
    return 0;
}

}  // namespace
}  // namespace kingdoms::standin

int main(int argc, char** argv) {
    try {
        return kingdoms::standin::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kingdoms-standin: %s\n", error.what());
        return 1;
    }
}
