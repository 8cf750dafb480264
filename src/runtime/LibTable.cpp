/*
 * Turns patterns and wanted values into predicates, which one set of functions uses to pick
 * elements and another to report their positions. The remaining functions pad, measure and copy
 * lists and records, and the search for an end element rests on the measuring one.
 */
#include "runtime/LibTable.h"

#include <algorithm>
#include <functional>

namespace kingdoms::LibTable {
namespace {

template <class Predicate>
std::vector<int> positionsWhere(const Value::Array& items, Predicate wanted) {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(items); ++i) {
        if (wanted(items[i])) positions.push_back(i);
    }
    return positions;
}

// The lambda owns the pattern's fields, so it may outlive the pattern. A pattern without fields
// matches every record.
auto matching(const Value& pattern) {
    return [fields = pattern.fields()](const Value& record) {
        return std::ranges::all_of(
            fields, [&](const Value::Field& field) { return record[field.key] == field.value; });
    };
}

}  // namespace

Value getItem(const Value& table, const Value& pattern) {
    const Value::Array items = table.items();
    const auto found = std::ranges::find_if(items, matching(pattern));
    return found == items.end() ? Value() : *found;
}

std::vector<Value> getItems(const Value& table, const Value& pattern) {
    std::vector<Value> items = table.items();
    std::erase_if(items, std::not_fn(matching(pattern)));
    return items;
}

std::vector<int> getIndex(const Value& list, const Value& pattern) {
    return positionsWhere(list.items(), matching(pattern));
}

std::vector<int> searchAll(const Value& list, const Value& wanted) {
    return positionsWhere(list.items(), [&](const Value& item) { return item == wanted; });
}

Value fixArrayLength(const Value& list, int count, const Value& filler) {
    // The size is read once and counted along with the pushes; a list that is already long enough
    // stays as it is.
    for (int size = list.size(); size < count; ++size) list.push(filler);
    return list;
}

int getMaxIndex(const Value& table) {
    int largest = table.isArray() ? table.size() : 0;
    // Keys compare as numbers: of "9" and "10" the largest is 10, though "9" sorts later as text.
    for (const Value::Field& field : table.fields()) largest = std::max(largest, Value(field.key).asInt());
    return largest;
}

Value getEndItem(const Value& table) {
    const int index = getMaxIndex(table);
    // The number counts from 1 but positions from 0, so a list of 3 is read at 2.
    return table.isArray() ? table.at(index - 1) : table[std::to_string(index)];
}

Value clone(const Value& table) {
    if (table.isArray()) return cloneArray(table);
    Value copy = Value::object();
    for (const Value::Field& field : table.fields()) copy.set(field.key, field.value);
    return copy;
}

Value cloneArray(const Value& table) {
    return Value::array(table.items());
}

}  // namespace kingdoms::LibTable
