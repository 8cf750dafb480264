#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Small files, read and written whole. Nothing here throws.
namespace kingdoms::files {

std::optional<std::string> read(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content whole.
/// The new file is readable by its owner alone.
bool writeAtomically(const std::filesystem::path& path, std::string_view content);

/// Renames a file that cannot be understood to "<name>.damaged<N>", so that nothing overwrites it.
bool setAside(const std::filesystem::path& path);

/// Makes the folder if need be, closed to other users. False when it cannot be written to.
bool makePrivateFolder(const std::filesystem::path& path);

/// `name` inside `folder`, or nothing when the name is absolute or climbs out with "..".
std::optional<std::filesystem::path> inside(const std::filesystem::path& folder, std::string_view name);

/// The shipped pictures, sounds, tables and texts: "assets" beside the program's own folder.
std::filesystem::path assetsFolder();

/// A fresh private folder that is deleted, with its content, along with this object.
class TemporaryFolder {
public:
    /// Throws StartupError when the system offers no place for one.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kingdoms::files
