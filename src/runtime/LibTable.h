#pragma once

#include <optional>
#include <vector>

#include "base/Value.h"

/// Searches and shapes the lists and records of replies. Positions count from 0. A record matches a
/// pattern when it has each of the pattern's fields exactly: the text "1" is not the number 1.
namespace kingdoms::LibTable {

inline int length(const Value& table) {
    return table.size();
}
/// The number of named entries.
inline int dictLength(const Value& table) {
    return table.isObject() ? table.size() : 0;
}
inline bool empty(const Value& table) {
    return table.empty();
}

/// The first matching element, or an absent value.
Value getItem(const Value& table, const Value& pattern);
std::vector<Value> getItems(const Value& table, const Value& pattern);
std::vector<int> getIndex(const Value& list, const Value& pattern);
std::vector<int> searchAll(const Value& list, const Value& wanted);

/// Pads the list itself to `count` elements and returns it.
Value fixArrayLength(const Value& list, int count, const Value& filler = "");
/// A copy of `list` padded to `count` elements with empty ones.
template <class T>
std::vector<std::optional<T>> fixArrayLength(const std::vector<T>& list, int count) {
    std::vector<std::optional<T>> padded(list.begin(), list.end());
    if (std::ssize(padded) < count) padded.resize(count);
    return padded;
}

/// The number, from 1, of a list's last element, or a record's largest numeric key; 0 when there is none.
int getMaxIndex(const Value& table);
/// The element of that number or key.
Value getEndItem(const Value& table);

/// A new list or record that shares its elements with `table`.
Value clone(const Value& table);
/// Likewise, but always a list.
Value cloneArray(const Value& table);

}  // namespace kingdoms::LibTable
