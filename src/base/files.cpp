/*
 * Reads and replaces whole files and prepares the folders and paths they live in. Failures come
 * back as an empty optional or false; the constructor of TemporaryFolder is the exception and
 * throws. A replacement goes through a draft: writeAll fills and flushes it, a rename puts it in
 * place, and syncFolderOf then makes the new name durable. That order keeps the old content intact
 * until the new content is on disk.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "base/StartupError.h"

namespace kingdoms::files {

namespace fs = std::filesystem;

namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // The system may take fewer bytes than offered, so the loop goes on with the rest.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return ::fsync(file) == 0;
}

/// A new name survives a power cut only once its folder has been written out too.
void syncFolderOf(const fs::path& path) {
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

std::optional<std::string> read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) return std::nullopt;
    std::string content(size, '\0');
    // An empty file gives an empty string, while a file that shrank since its size was taken gives
    // nothing.
    if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool writeAtomically(const fs::path& path, std::string_view content) {
    // The draft lies in the target's own folder because a rename is atomic only within one file
    // system.
    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool written = writeAll(file, content);
    // Closing comes first in the condition so that the descriptor is released even after a failed
    // write.
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

bool setAside(const fs::path& path) {
    std::error_code error;
    fs::path aside;
    // The empty path forces a first pass; if ".damaged1" exists, the next try is ".damaged2".
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = path.string() + ".damaged" + std::to_string(number);
    }
    fs::rename(path, aside, error);
    return !error;
}

bool makePrivateFolder(const fs::path& path) {
    std::error_code error;
    // Permissions are set only when the call made the folder, so an existing one keeps its own.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    return !error && fs::is_directory(path, error) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::optional<fs::path> inside(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    // Whole steps are compared, so "a..b" passes, while "a/../b" is refused although it would end
    // up inside.
    const bool climbs =
        std::any_of(relative.begin(), relative.end(), [](const fs::path& step) { return step == ".."; });
    // A zero byte would end the path early in system calls.
    if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() || climbs) return std::nullopt;
    return folder / relative;
}

fs::path assetsFolder() {
    std::error_code error;
    // A program at /opt/game/bin/app gives /opt/game/assets.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string name = fs::temp_directory_path(error) / "kingdoms-XXXXXX";
    if (error || !::mkdtemp(name.data())) throw StartupError("cannot make a temporary folder");
    // mkdtemp has replaced the X letters within the string, so the name is final only here.
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace kingdoms::files
