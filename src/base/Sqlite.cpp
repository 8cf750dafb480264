/*
 * Runs SQL on one SQLite connection and converts between Values and SQLite's column types.
 * Statements go through query(), including those that begin and end a transaction. Its failures
 * are recorded in transaction_, which makes the following statements refuse to run until the
 * outermost transaction() has finished.
 */
#include "base/Sqlite.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "base/log.h"

namespace kingdoms {
namespace {

constexpr int kBusyTimeoutMs = 1000;

// Makes the file before SQLite opens it, so that it is private from the start. The mode given to
// open() counts only for a new file; fchmod narrows one that already exists.
bool createPrivately(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool closed = ::fchmod(file, S_IRUSR | S_IWUSR) == 0;
    ::close(file);
    return closed;
}

void bind(sqlite3_stmt* statement, int position, const Value& value) {
    if (value.isAbsent()) {
        sqlite3_bind_null(statement, position);
    } else if (value == Value(value.asLong())) {
        sqlite3_bind_int64(statement, position, value.asLong());
    } else if (value.isNumber()) {
        sqlite3_bind_double(statement, position, value.asNumber());
    } else {
        // Truth values, arrays and objects are stored as their JSON text.
        const std::string text = value.isText() ? value.asText() : value.dump();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as `text` is gone before the statement
        // runs.
        sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // Taking the length from SQLite keeps bytes after an embedded zero. The Value makes
            // its own copy, because the buffer lasts only until the next step.
            return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
}

}  // namespace

std::optional<Sqlite> Sqlite::open(const std::filesystem::path& path) {
    if (!path.empty() && !createPrivately(path)) return std::nullopt;
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &handle);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the status
    // is checked.
    Connection connection(handle, sqlite3_close);
    if (status != SQLITE_OK) return std::nullopt;
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    return Sqlite(std::move(connection));
}

std::optional<std::vector<Value>> Sqlite::query(std::string_view sql, const std::vector<Value>& parameters) {
    // A full disk may have ended the transaction, and the rest of it must not go through alone.
    if (transaction_ == Transaction::Failed) return std::nullopt;
    sqlite3_stmt* handle = nullptr;
    int status =
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(handle, sqlite3_finalize);

    std::vector<Value> rows;
    if (status == SQLITE_OK) {
        int position = 0;
        // SQLite counts parameters from 1, but columns from 0.
        for (const Value& parameter : parameters) bind(handle, ++position, parameter);
        while ((status = sqlite3_step(handle)) == SQLITE_ROW) {
            const Value& row = rows.emplace_back(Value::object());
            for (int column = 0; column < sqlite3_column_count(handle); ++column) {
                row.set(sqlite3_column_name(handle, column), readColumn(handle, column));
            }
        }
    }
    if (status == SQLITE_DONE) return rows;
    log::warning(fmt::format("database: {} in {}", sqlite3_errmsg(connection_.get()), sql));
    if (transaction_ == Transaction::Open) transaction_ = Transaction::Failed;
    return std::nullopt;
}

bool Sqlite::transaction(const std::function<void()>& work) {
    // A nested call only runs its work; a failure in it also undoes what the outer transaction
    // did.
    if (transaction_ != Transaction::None) {
        work();
        return transaction_ == Transaction::Open;
    }
    transaction_ = execute("BEGIN IMMEDIATE") ? Transaction::Open : Transaction::Failed;
    // The work runs even if BEGIN failed, but then its statements are all refused.
    work();
    // The state goes back to None first, because query() would otherwise refuse the ROLLBACK after
    // a failure.
    if (std::exchange(transaction_, Transaction::None) == Transaction::Open && execute("COMMIT")) return true;
    // SQLite may have rolled back by itself, and autocommit is then on again with nothing left to
    // undo.
    if (sqlite3_get_autocommit(connection_.get()) == 0) execute("ROLLBACK");
    return false;
}

bool Sqlite::isDamaged() const {
    const int status = sqlite3_errcode(connection_.get());
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
}

}  // namespace kingdoms
