#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Value.h"

struct sqlite3;

namespace kingdoms {

/// One SQLite database. A statement that fails is logged, without its parameters.
class Sqlite {
public:
    /// Opens the file, readable by its owner alone, creating it if need be. An empty path gives a
    /// database in memory.
    static std::optional<Sqlite> open(const std::filesystem::path& path);

    /// Runs one statement with `parameters` bound to its "?" marks. Each row is an object of its
    /// columns, NULLs left out. Nothing when the statement failed.
    std::optional<std::vector<Value>> query(std::string_view sql, const std::vector<Value>& parameters = {});
    bool execute(std::string_view sql, const std::vector<Value>& parameters = {}) {
        return query(sql, parameters).has_value();
    }

    /// Keeps what the statements of `work` change if all of them succeed, and otherwise nothing, also
    /// when the process dies meanwhile. A transaction within another is part of it.
    bool transaction(const std::function<void()>& work);

    /// Whether the last statement failed because the file is not a sound database, as opposed to a busy one.
    bool isDamaged() const;

private:
    enum class Transaction { None, Open, Failed };

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    explicit Sqlite(Connection connection) : connection_(std::move(connection)) {}

    Connection connection_;
    Transaction transaction_ = Transaction::None;
};

}  // namespace kingdoms
