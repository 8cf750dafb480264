/*
 * Passes log lines to one process-wide sink, at first the console, under a mutex that also guards
 * swapping the sink. A Redirect holds the sink it replaced and puts it back at its end, so nested
 * ones must end in reverse order.
 */
#include "base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <utility>

#include "base/strings.h"

namespace kingdoms::log {
namespace {

void writeToConsole(Level level, std::string_view line) {
    std::FILE* stream = level == Level::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

struct Output {
    std::mutex mutex;
    Sink sink = writeToConsole;
};

Output& output() {
    // Built on first use, so logging works even during static initialisation.
    static Output instance;
    return instance;
}

Sink exchangeSink(Sink sink) {
    const std::lock_guard lock(output().mutex);
    return std::exchange(output().sink, std::move(sink));
}

}  // namespace

void write(Level level, std::string_view line) {
    const std::lock_guard lock(output().mutex);
    // The sink runs with the lock held, so it must not log or swap sinks itself.
    output().sink(level, line);
}

void missing(std::string_view kind, std::string_view name) {
    write(Level::Missing, fmt::format("missing {}: {}", kind, escapeControls(name)));
}

Redirect::Redirect(Sink sink) : previous_(exchangeSink(std::move(sink))) {}

Redirect::~Redirect() {
    exchangeSink(std::move(previous_));
}

}  // namespace kingdoms::log
