/*
 * Keeps the log in a file by installing a Redirect whose sink writes to a shared File. Each line
 * is flushed at once, and the file is rotated by size before a line is written.
 */
#include "base/logFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace kingdoms::log {
namespace {

void writeLine(std::FILE* stream, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

struct ToFile::File {
    std::filesystem::path path;
    std::uintmax_t limit;
    std::FILE* stream = nullptr;
    std::uintmax_t size = 0;

    File(std::filesystem::path path, std::uintmax_t limit) : path(std::move(path)), limit(limit) { open(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(); }

    /// Appends, readable by its owner alone like the rest of the documents folder.
    void open() {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (descriptor < 0) return;
        stream = ::fdopen(descriptor, "a");
        if (!stream) {
            ::close(descriptor);
            return;
        }
        std::error_code error;
        // Counts what earlier runs left in the file, since the stream appends to it.
        size = std::filesystem::file_size(path, error);
    }

    void close() {
        if (stream) std::fclose(stream);
        stream = nullptr;
    }

    void write(Level level, std::string_view line) {
        if (level != Level::Info) writeLine(stderr, line);
        // Checked before writing, so a file may pass the limit by its last line. If reopening
        // fails, the size stays past the limit and the next line tries again.
        if (size >= limit) rotate();
        if (!stream) return;
        writeLine(stream, line);
        // The extra byte is the newline.
        size += line.size() + 1;
    }

    void rotate() {
        close();
        std::error_code error;
        std::filesystem::rename(path, path.string() + ".1", error);
        // If the old file cannot be renamed it is dropped, or else the reopened file would still
        // be full and rotate at the next line.
        if (error) std::filesystem::remove(path, error);
        open();
    }
};

ToFile::ToFile(std::filesystem::path path, std::uintmax_t limit)
    : file_(std::make_shared<File>(std::move(path), limit)) {
    if (!file_->stream) return;
    // The sink shares ownership of the file, so the file lives as long as the sink does.
    redirect_ = std::make_unique<Redirect>(
        [file = file_](Level level, std::string_view line) { file->write(level, line); });
}

ToFile::~ToFile() = default;

}  // namespace kingdoms::log
