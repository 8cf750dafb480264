#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/Sqlite.h"

namespace kingdoms::standin {

/// JSON documents by name, in one SQLite file.
class Store {
public:
    /// An empty folder keeps the documents in memory. Throws StartupError.
    Store(const std::filesystem::path& folder, std::string_view fileName);

    /// Absent when there is none.
    Value read(const std::string& name);
    /// Every document whose name starts with `prefix`.
    std::vector<Value> readAll(const std::string& prefix);

    /// Writes all of the documents or none, and logs a failure.
    bool write(const std::map<std::string, Value>& documents);
    void erase(const std::string& name);

private:
    Sqlite database_;
};

}  // namespace kingdoms::standin
