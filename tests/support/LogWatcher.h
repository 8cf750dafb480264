#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace kingdoms {

/// Collects the log while it lives, and fails the running test when a picture, text or row turns
/// out missing that nobody expected. Every test runs under one; a newer one takes over.
class LogWatcher {
public:
    LogWatcher();
    ~LogWatcher();

    /// Tolerates missing things whose log line holds `fragment`; all of them by default.
    void expectMissing(std::string fragment = {}) { expected_.push_back(std::move(fragment)); }

    bool contains(std::string_view fragment) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    void record(log::Level level, std::string_view line);

    std::vector<std::string> lines_;
    std::vector<std::string> missing_;
    std::vector<std::string> expected_;
    log::Redirect redirect_;
};

}  // namespace kingdoms
