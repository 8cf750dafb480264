/*
 * Builds SQL statements from records and runs them on one SQLite connection. `openDB` has to come
 * first, because `run` returns no rows while there is no connection, and the create methods must
 * make a table before the others can use it. Table and column names are quoted into the statement,
 * while values travel as bound parameters in the order of their question marks. The password
 * column is sealed in `stored` on its way in and opened in `select` on its way out.
 */
#include "runtime/DBHelper.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/KeyStore.h"
#include "runtime/LibStringBuff.h"
#include "runtime/Utils.h"

namespace kingdoms {
namespace {

constexpr std::string_view kPasswordColumn = "passwd";

// Names cannot be bound as parameters, so they are quoted here. An inner quote is doubled, lest it
// end the name early: a"b becomes "a""b".
std::string identifier(std::string_view name) {
    return '"' + replaceAll(trim(name), "\"", "\"\"") + '"';
}

std::string columnList(std::string_view columns) {
    // The star must stay bare; in quotes it would name a column called *.
    if (columns == "*") return "*";
    auto names = LibStringBuff::newBuff();
    for (const std::string& name : Utils::explode(",", columns)) LibStringBuff::push(names, identifier(name));
    return LibStringBuff::tostring(names, ", ");
}

std::string orderBy(std::string_view order) {
    if (order.empty()) return {};
    // "time DESC" becomes ORDER BY "time" DESC. Without a space `find` gives npos and the whole
    // text is the name; any ending other than " DESC" sorts upwards.
    return " ORDER BY " + identifier(order.substr(0, order.find(' '))) +
           (order.ends_with(" DESC") ? " DESC" : " ASC");
}

}  // namespace

void DBHelper::openDB(const std::filesystem::path& path) {
    if (tryToOpen(path)) return;
    // The failed connection is still in `db_` here and tells whether the file is damaged. A file
    // that fails for another reason is left in its place.
    if (db_ && db_->isDamaged() && files::setAside(path) && tryToOpen(path)) return;
    log::warning(fmt::format("cannot use {}; accounts and settings will not be saved", path.string()));
    db_ = Sqlite::open({});
}

bool DBHelper::tryToOpen(const std::filesystem::path& path) {
    db_ = Sqlite::open(path);
    // SQLite does not read the file when it opens it, so a small query is needed to find out
    // whether it really holds a database.
    return db_ && db_->execute("SELECT count(*) FROM sqlite_master");
}

// SQLite fills in `id` when a row comes without one. `passport` is not unique, so `add` replaces
// an account only when the row carries its `id`.
void DBHelper::createUserTable() {
    run("CREATE TABLE IF NOT EXISTS " + identifier(TABLE_USER) +
        " (id INTEGER PRIMARY KEY, passport, passwd, loginType, isDefault DEFAULT 0, serverHost DEFAULT 0,"
        " serverPort DEFAULT 0)");
}

void DBHelper::createViewTable() {
    run("CREATE TABLE IF NOT EXISTS " + identifier(TABLE_VIEW) + " (id UNIQUE, uid, x, y, viewIndex)");
}

void DBHelper::createSysTable() {
    run("CREATE TABLE IF NOT EXISTS " + identifier(TABLE_SYS) + " (name UNIQUE, value)");
}

void DBHelper::createPveTable() {
    run("CREATE TABLE IF NOT EXISTS " + identifier(TABLE_PVE) + " (hash UNIQUE, fightTime INTEGER)");
}

// REPLACE deletes the old row before it inserts, so a column that `row` leaves out falls back to
// its default instead of keeping its old value. Use `update` to change single columns.
void DBHelper::add(std::string_view table, const Value& row) {
    auto names = LibStringBuff::newBuff();
    std::vector<Value> parameters;
    for (const Value::Field& field : row.fields()) {
        LibStringBuff::push(names, identifier(field.key));
        parameters.push_back(stored(field));
    }
    const LibStringBuff::Buffer marks(names.size(), "?");
    run(fmt::format("REPLACE INTO {} ({}) VALUES ({})", identifier(table),
                    LibStringBuff::tostring(names, ", "), LibStringBuff::tostring(marks, ", ")),
        parameters);
}

std::vector<Value> DBHelper::fetchAll(std::string_view table, const Value& conditions,
                                      std::string_view columns, std::string_view order) {
    return select(table, conditions, columns, orderBy(order));
}

// No order is given, so when several rows match, SQLite decides which one comes back.
Value DBHelper::fetchTable(std::string_view table, const Value& conditions, std::string_view columns) {
    const std::vector<Value> rows = select(table, conditions, columns, " LIMIT 1");
    return rows.empty() ? Value() : rows.front();
}

void DBHelper::update(std::string_view table, const Value& conditions, const Value& values) {
    std::vector<Value> parameters;
    std::string sql =
        "UPDATE " + identifier(table) + " SET " + LibStringBuff::tostring(bindData(values, parameters), ", ");
    // The conditions are bound after the new values because SET stands before WHERE. Setting
    // `isDefault` to 1 where `passport` is "a" gives the parameters "1", "a"; the other way round
    // they would land in the wrong columns.
    sql += where(conditions, parameters);
    run(sql, parameters);
}

void DBHelper::delete_(std::string_view table, const Value& conditions) {
    std::vector<Value> parameters;
    const std::string sql = "DELETE FROM " + identifier(table) + where(conditions, parameters);
    run(sql, parameters);
}

void DBHelper::atomically(const std::function<void()>& changes) {
    // Without a connection the callback still runs, but its statements do nothing.
    if (!db_) return changes();
    db_->transaction(changes);
}

std::vector<std::string> DBHelper::bindData(const Value& row, std::vector<Value>& parameters) const {
    auto assignments = LibStringBuff::newBuff();
    for (const Value::Field& field : row.fields()) {
        LibStringBuff::push(assignments, identifier(field.key) + " = ?");
        parameters.push_back(stored(field));
    }
    return assignments;
}

std::string DBHelper::where(const Value& conditions, std::vector<Value>& parameters) const {
    if (conditions.empty()) return {};
    return " WHERE " + LibStringBuff::tostring(bindData(conditions, parameters), " AND ");
}

Value DBHelper::stored(const Value::Field& field) const {
    const std::string text = field.value.asText();
    return field.key == kPasswordColumn ? keyStore_.seal(text) : text;
}

std::vector<Value> DBHelper::select(std::string_view table, const Value& conditions, std::string_view columns,
                                    std::string_view tail) {
    std::vector<Value> parameters;
    const std::string sql = fmt::format("SELECT {} FROM {}{}{}", columnList(columns), identifier(table),
                                        where(conditions, parameters), tail);
    // `where` fills `parameters` while the statement is being formatted, so the query can only run
    // afterwards.
    std::vector<Value> rows = run(sql, parameters);
    for (const Value& row : rows) {
        // A query for other columns brings no password, and then there is nothing to open.
        if (row.has(kPasswordColumn)) row.set(kPasswordColumn, keyStore_.open(row[kPasswordColumn].asText()));
    }
    return rows;
}

std::vector<Value> DBHelper::run(const std::string& sql, const std::vector<Value>& parameters) {
    if (!db_) return {};
    // A failed statement gives the same empty list as one that finds nothing, so callers cannot
    // tell them apart.
    return db_->query(sql, parameters).value_or(std::vector<Value>());
}

}  // namespace kingdoms
