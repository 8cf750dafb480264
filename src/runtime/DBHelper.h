#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Sqlite.h"

namespace kingdoms {

namespace platform {
class KeyStore;
}

/// The local database: saved accounts, map positions and settings.
///
/// Rows and conditions are records of column names and values. Every value is written and compared as
/// its text; an absent or empty condition matches every row. A statement that fails changes nothing.
/// The `passwd` column is encrypted on its way in and out; one that cannot be decrypted reads as absent.
class DBHelper {
public:
    static constexpr std::string_view TABLE_USER = "vek_user";
    static constexpr std::string_view TABLE_VIEW = "vek_view";
    static constexpr std::string_view TABLE_SYS = "vek_sys";
    static constexpr std::string_view TABLE_PVE = "vek_pve";

    explicit DBHelper(platform::KeyStore& keyStore) : keyStore_(keyStore) {}

    /// A damaged file is set aside for a new one. When there can be none, this run keeps its rows in memory.
    void openDB(const std::filesystem::path& path);
    void createUserTable();
    void createViewTable();
    void createSysTable();
    void createPveTable();

    /// Replaces the row, if any, that has the same key.
    void add(std::string_view table, const Value& row);
    /// `columns` is "*" or names with commas between; `order` is a name and "ASC" or "DESC".
    std::vector<Value> fetchAll(std::string_view table, const Value& conditions = {},
                                std::string_view columns = "*", std::string_view order = {});
    /// The first matching row, or an absent value.
    Value fetchTable(std::string_view table, const Value& conditions = {}, std::string_view columns = "*");
    void update(std::string_view table, const Value& conditions, const Value& values);
    void delete_(std::string_view table, const Value& conditions = {});
    /// Makes several changes as one: a failure or a kill among them leaves the file without any.
    void atomically(const std::function<void()>& changes);

private:
    bool tryToOpen(const std::filesystem::path& path);
    /// One `"column" = ?` for each field, whose value is appended to `parameters`.
    std::vector<std::string> bindData(const Value& row, std::vector<Value>& parameters) const;
    std::string where(const Value& conditions, std::vector<Value>& parameters) const;
    Value stored(const Value::Field& field) const;
    std::vector<Value> select(std::string_view table, const Value& conditions, std::string_view columns,
                              std::string_view tail);
    std::vector<Value> run(const std::string& sql, const std::vector<Value>& parameters = {});

    platform::KeyStore& keyStore_;
    std::optional<Sqlite> db_;
};

}  // namespace kingdoms
