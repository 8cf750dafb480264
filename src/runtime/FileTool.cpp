/*
 * Reads and writes whole files, reporting failure through an empty optional or false. The member
 * functions only turn a name into a path, in the temporary folder or among the XML resources, and
 * pass it to the two static functions.
 */
#include "runtime/FileTool.h"

#include <fstream>

#include "base/files.h"
#include "engine/Stage.h"
#include "runtime/Client.h"
#include "runtime/ResourceManager.h"

namespace kingdoms {
namespace {

constexpr std::size_t kSmallRead = 1024;

}  // namespace

std::optional<std::string> FileTool::ReadFromFile(const std::filesystem::path& path, std::size_t limit) {
    std::optional<std::string> content = files::read(path);
    // The file is read whole and then cut, so the limit bounds the result, not the reading.
    if (content && content->size() > limit) content->resize(limit);
    return content;
}

bool FileTool::WriteToFile(const std::filesystem::path& path, std::string_view text, Mode mode) {
    std::ofstream file(path, std::ios::binary | (mode == Mode::Append ? std::ios::app : std::ios::trunc));
    file << text;
    // Buffered text may reach the disk only on closing, so the state is tested after it; before, a
    // failed write could pass for a good one.
    file.close();
    return file.good();
}

bool FileTool::WriteToTmpFile(std::string_view name, std::string_view text) const {
    return WriteToFile(temporaryFile(name), text, Mode::Replace);
}

bool FileTool::AppendToTmpFile(std::string_view name, std::string_view text) const {
    return WriteToFile(temporaryFile(name), text, Mode::Append);
}

std::optional<std::string> FileTool::ReadFromTmpFile(std::string_view name) const {
    return ReadFromFile(temporaryFile(name), kSmallRead);
}

std::optional<std::string> FileTool::ReadXmlFromResource(std::string_view name) const {
    return ReadFromFile(client_.state<ResourceManager>().getXmlPath(name).value_or(""), kSmallRead);
}

std::filesystem::path FileTool::temporaryFile(std::string_view name) const {
    return files::inside(client_.stage.device().temporary, name).value_or("");
}

}  // namespace kingdoms
