/*
 * Gathers log lines as they arrive and judges the missing ones only on destruction, so a test may
 * call expectMissing before or after the line is logged.
 */
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace kingdoms {

LogWatcher::LogWatcher()
    : redirect_([this](log::Level level, std::string_view line) { record(level, line); }) {}

LogWatcher::~LogWatcher() {
    for (const std::string& line : missing_) {
        const auto explains = [&](const std::string& fragment) { return line.find(fragment) != line.npos; };
        // An empty fragment is found in every line, which is how expectMissing() without an
        // argument excuses them all.
        if (std::ranges::none_of(expected_, explains)) ADD_FAILURE() << line;
    }
}

bool LogWatcher::contains(std::string_view fragment) const {
    return std::ranges::any_of(lines_,
                               [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

void LogWatcher::record(log::Level level, std::string_view line) {
    if (std::getenv("KINGDOMS_LOG")) std::cerr << line << '\n';
    lines_.emplace_back(line);
    // A repeated line is kept once, so it fails the test once.
    if (level == log::Level::Missing && std::ranges::find(missing_, line) == missing_.end()) {
        missing_.emplace_back(line);
    }
}

}  // namespace kingdoms
