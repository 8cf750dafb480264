/*
 * Resolves the names of shipped files to full paths beneath the device's resources folder, each
 * lookup passing through files::inside.
 */
#include "runtime/ResourceManager.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/Stage.h"
#include "runtime/Client.h"

namespace kingdoms {

ResourceManager::ResourceManager(Client& client)
    : xml_directory(client.stage.device().platformName == "Android" ? "" : "Resource/xml/"),
      resources_(client.stage.device().resources) {
    std::error_code error;
    // With the error_code overload a failed check returns false instead of throwing, and app_path
    // then stays empty as if "app.xml" were absent.
    if (!std::filesystem::exists(resources_ / "app.xml", error)) return;
    app_path = resources_.string();
    log::info(fmt::format("* app_path = {}", app_path));
}

std::optional<std::filesystem::path> ResourceManager::getResourcePath(std::string_view name) const {
    return files::inside(resources_, name);
}

std::optional<std::filesystem::path> ResourceManager::getXmlPath(std::string_view name) const {
    // On Android xml_directory is empty, so this searches the same folder as getResourcePath().
    return files::inside(resources_ / xml_directory, name);
}

}  // namespace kingdoms
