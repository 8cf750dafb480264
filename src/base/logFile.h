#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "base/log.h"

namespace kingdoms::log {

/// Sends the log to a file while it lives, and warnings also to standard error. Past `limit` bytes the
/// file is renamed "<name>.1", replacing the one before, and a new one begins, so that the two together
/// never hold much more than twice the limit. Where the file cannot be opened, the console keeps the log.
class ToFile {
public:
    static constexpr std::uintmax_t kLimit = 4 << 20;

    explicit ToFile(std::filesystem::path path, std::uintmax_t limit = kLimit);
    ToFile(const ToFile&) = delete;
    ToFile& operator=(const ToFile&) = delete;
    ~ToFile();

private:
    struct File;
    std::shared_ptr<File> file_;
    std::unique_ptr<Redirect> redirect_;
};

}  // namespace kingdoms::log
