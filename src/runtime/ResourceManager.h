#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kingdoms {

class Client;

/// Full paths of shipped files; nothing for a name that leaves the resources folder.
/// Reach it as `client.state<ResourceManager>()`.
class ResourceManager {
public:
    explicit ResourceManager(Client& client);

    std::optional<std::filesystem::path> getResourcePath(std::string_view name) const;
    std::optional<std::filesystem::path> getXmlPath(std::string_view name) const;

    /// The folder that holds "app.xml"; empty when there is none.
    std::string app_path;
    std::string xml_directory;

private:
    std::filesystem::path resources_;
};

}  // namespace kingdoms
