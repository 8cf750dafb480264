/*
 * Keeps JSON documents as text in one SQLite table, keyed by name. Opening makes the table if it
 * is lacking, both reads turn their rows into values through the same strict parser, and a group
 * of writes shares one transaction.
 */
#include "standin/Store.h"

#include <fmt/core.h>

#include "base/StartupError.h"
#include "base/files.h"

namespace kingdoms::standin {
namespace {

Sqlite open(const std::filesystem::path& folder, std::string_view fileName) {
    // With no folder the path stays empty and nothing is made on disk; otherwise the folder must
    // exist before SQLite can create a file in it.
    const std::filesystem::path file = folder.empty() ? folder : folder / fileName;
    auto database = folder.empty() || files::makePrivateFolder(folder) ? Sqlite::open(file) : std::nullopt;
    if (!database ||
        !database->execute(
            "CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, json TEXT NOT NULL)")) {
        throw StartupError(fmt::format("cannot open {}", file.string()));
    }
    return std::move(*database);
}

/// Carrying on without a document would overwrite it with a fresh one, so damage is an error.
std::vector<Value> parsed(const std::optional<std::vector<Value>>& rows) {
    // A missing list means the query failed, whereas an empty one is a good answer that yields no
    // documents.
    if (!rows) throw StartupError("the saved state cannot be read");
    std::vector<Value> documents;
    for (const Value& row : *rows) {
        const auto document = Value::parse(row["json"].asText());
        if (!document) throw StartupError(fmt::format("the saved \"{}\" is damaged", row["name"].asText()));
        documents.push_back(*document);
    }
    return documents;
}

}  // namespace

Store::Store(const std::filesystem::path& folder, std::string_view fileName)
    : database_(open(folder, fileName)) {}

Value Store::read(const std::string& name) {
    const auto documents =
        parsed(database_.query("SELECT name, json FROM documents WHERE name = ?", {Value(name)}));
    return documents.empty() ? Value() : documents.front();
}

std::vector<Value> Store::readAll(const std::string& prefix) {
    // instr counts from 1, so a result of 1 means the name begins with the prefix. Unlike LIKE, it
    // gives % and _ no special meaning.
    return parsed(
        database_.query("SELECT name, json FROM documents WHERE instr(name, ?) = 1", {Value(prefix)}));
}

bool Store::write(const std::map<std::string, Value>& documents) {
    return database_.transaction([&] {
        for (const auto& [name, document] : documents) {
            // A known name is updated only if its text differs, so documents that have not changed
            // cost no rewriting.
            database_.execute(
                "INSERT INTO documents VALUES (?, ?) "
                "ON CONFLICT (name) DO UPDATE SET json = excluded.json WHERE json <> excluded.json",
                {Value(name), Value(document.dump())});
        }
    });
}

void Store::erase(const std::string& name) {
    database_.execute("DELETE FROM documents WHERE name = ?", {Value(name)});
}

}  // namespace kingdoms::standin
