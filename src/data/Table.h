#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kingdoms {
class Value;
}

namespace kingdoms::data {

/// The key that a server id stands for: a whole number, sent as a number or as its text.
std::optional<std::int64_t> keyOf(const Value& id);

/// Rows in list order, found by a whole-number key. Once the table is filled, a row keeps its address.
template <class Row>
class Table {
public:
    /// Appends a row. Returns false, and changes nothing, when the key is taken.
    bool add(std::int64_t key, Row row) {
        if (!positions_.try_emplace(key, rows_.size()).second) return false;
        rows_.push_back(std::move(row));
        return true;
    }

    /// The row of that key, or null.
    const Row* find(std::int64_t key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &rows_[found->second];
    }
    Row* find(std::int64_t key) { return const_cast<Row*>(std::as_const(*this).find(key)); }

    /// The row of an id as the server sent it, or null.
    const Row* find(const Value& id) const {
        const auto key = keyOf(id);
        return key ? find(*key) : nullptr;
    }
    Row* find(const Value& id) { return const_cast<Row*>(std::as_const(*this).find(id)); }

    /// The `name` of that row; empty when there is none.
    std::string nameOf(const auto& id) const {
        const Row* row = find(id);
        return row ? row->name : "";
    }

    std::size_t size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }

private:
    std::vector<Row> rows_;
    std::unordered_map<std::int64_t, std::size_t> positions_;
};

}  // namespace kingdoms::data
