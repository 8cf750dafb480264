#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kingdoms {

class Client;

/// Small files, with every failure caught. A file name cannot leave its folder.
/// Reach it as `client.state<FileTool>()`.
class FileTool {
public:
    enum class Mode { Replace, Append };

    explicit FileTool(Client& client) : client_(client) {}

    static std::optional<std::string> ReadFromFile(const std::filesystem::path& path,
                                                   std::size_t limit = std::string::npos);
    static bool WriteToFile(const std::filesystem::path& path, std::string_view text, Mode mode);

    bool WriteToTmpFile(std::string_view name, std::string_view text) const;
    bool AppendToTmpFile(std::string_view name, std::string_view text) const;
    // These two read the first 1024 bytes at most.
    std::optional<std::string> ReadFromTmpFile(std::string_view name) const;
    std::optional<std::string> ReadXmlFromResource(std::string_view name) const;

private:
    std::filesystem::path temporaryFile(std::string_view name) const;

    Client& client_;
};

}  // namespace kingdoms
