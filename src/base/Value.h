#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace kingdoms {

/// A JSON value whose readers never throw, for data that cannot be trusted.
///
/// Arrays and objects are shared: a copy is another handle on the same elements, so a change made
/// through one handle is seen through all. Reading what is not there gives an absent value, which
/// is also what JSON's null decodes to. Writing to a value of the wrong kind does nothing.
class Value {
public:
    struct Field;
    using Array = std::vector<Value>;
    using Object = std::vector<Field>;

    Value() = default;
    Value(std::nullopt_t) {}
    Value(std::same_as<bool> auto truth) : data_(truth) {}
    template <class Number>
    Value(Number number) requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
        : data_(static_cast<double>(number)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
    /// An object: `Value{{"page", 1}, {"type", "31"}}`. Absent fields are left out.
    Value(std::initializer_list<Field> fields);

    Value(const Value&);
    Value(Value&&) noexcept;
    // Only a named value can be assigned to, so that `reply["a"] = 1` does not compile; use set().
    Value& operator=(const Value&) &;
    Value& operator=(Value&&) & noexcept;
    ~Value();

    static Value object();
    static Value array(Array elements = {});
    /// An array of everything in `range`.
    template <class Range>
    static Value arrayOf(const Range& range) {
        return array(Array(std::begin(range), std::end(range)));
    }

    /// Nothing for text that is not JSON or nests beyond a sane depth. Ill-formed UTF-8 and raw
    /// control characters inside strings are tolerated.
    static std::optional<Value> parse(std::string_view json);
    /// Compact JSON, fields in the order they were set.
    std::string dump() const;
    /// A copy that shares nothing with this value.
    Value clone() const;

    bool isAbsent() const { return data_.index() == 0; }
    bool isPresent() const { return !isAbsent(); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isNumber() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(data_); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(data_); }
    /// False only for an absent value and for `false`; 0 and "" count as true.
    bool isTruthy() const;

    /// A number, or a text that spells one.
    std::optional<double> toNumber() const;
    /// The same, but only when it is whole and fits.
    std::optional<int> toInt() const;
    double asNumber(double fallback = 0) const { return toNumber().value_or(fallback); }
    /// Drops any fraction and saturates.
    int asInt(int fallback = 0) const;
    std::int64_t asLong(std::int64_t fallback = 0) const;
    /// A text as it is, a number or truth value spelt out; otherwise the fallback.
    std::string asText(std::string_view fallback = {}) const;

    Value operator[](std::string_view key) const;
    /// The array element at `index`, counted from 0.
    Value at(std::int64_t index) const;
    bool has(std::string_view key) const { return (*this)[key].isPresent(); }
    /// The number of elements or fields; 0 for anything else.
    int size() const;
    bool empty() const { return size() == 0; }
    /// A snapshot of an array's elements or an object's values, safe to loop over while it changes.
    Array items() const;
    Object fields() const;
    /// The first of items() whose field `key` is exactly `wanted`.
    Value find(std::string_view key, const Value& wanted) const;

    // The writers are const because they change the shared elements, not the handle.
    /// Setting a field to an absent value removes it.
    void set(std::string_view key, Value value) const;
    void erase(std::string_view key) const { set(key, {}); }
    void push(Value element) const;
    void setAt(std::int64_t index, Value element) const;
    void eraseAt(std::int64_t index) const;

    /// Exact and deep: the text "1" is not the number 1. The order of fields does not matter.
    friend bool operator==(const Value& a, const Value& b);
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    friend class JsonReader;

    Array* elements() const;
    Object* members() const;
    void dumpTo(std::string& out) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>>
        data_;
};

struct Value::Field {
    std::string key;
    Value value;
};

}  // namespace kingdoms
