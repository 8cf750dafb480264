/*
 * Implements the JSON value on top of a variant whose arrays and objects sit behind shared
 * pointers. Readers and writers reach the contents through elements() and members(), which give
 * null for any other kind; that one test is what makes a mismatched read come back absent or empty
 * and a mismatched write do nothing. Objects are plain vectors of fields searched from the front,
 * which keeps their order but makes each lookup linear.
 */
#include "base/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "base/numbers.h"

namespace kingdoms {
namespace {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += {'\\', c};
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

// Accepts a null array, so callers can pass elements() unchecked; negative indexes are refused,
// not counted from the end.
bool holdsIndex(const Value::Array* array, std::int64_t index) {
    return array && index >= 0 && index < std::ssize(*array);
}

}  // namespace

Value::Value(std::initializer_list<Field> fields) : data_(std::make_shared<Object>()) {
    // Going through set() drops absent fields and lets the last of a repeated key win.
    for (const Field& field : fields) set(field.key, field.value);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) & = default;
Value& Value::operator=(Value&&) & noexcept = default;
Value::~Value() = default;

Value Value::object() {
    Value value;
    value.data_ = std::make_shared<Object>();
    return value;
}

Value Value::array(Array elements) {
    Value value;
    value.data_ = std::make_shared<Array>(std::move(elements));
    return value;
}

// The pointer is to the shared elements themselves, so writing through it changes what other
// handles see.
Value::Array* Value::elements() const {
    const auto* shared = std::get_if<std::shared_ptr<Array>>(&data_);
    return shared ? shared->get() : nullptr;
}

Value::Object* Value::members() const {
    const auto* shared = std::get_if<std::shared_ptr<Object>>(&data_);
    return shared ? shared->get() : nullptr;
}

std::string Value::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

// Appends to one string throughout the recursion. A container must not contain itself, or this
// would never end.
void Value::dumpTo(std::string& out) const {
    if (const Array* array = elements()) {
        out += '[';
        for (const Value& element : *array) {
            // Comparing addresses finds the first element, the only one without a comma before it.
            if (&element != array->data()) out += ',';
            element.dumpTo(out);
        }
        out += ']';
    } else if (const Object* object = members()) {
        out += '{';
        for (const Field& field : *object) {
            if (&field != object->data()) out += ',';
            appendQuoted(out, field.key);
            out += ':';
            field.value.dumpTo(out);
        }
        out += '}';
    } else if (const auto* text = std::get_if<std::string>(&data_)) {
        appendQuoted(out, *text);
    } else if (const auto* number = std::get_if<double>(&data_)) {
        // JSON has no spelling for infinity or NaN.
        out += std::isfinite(*number) ? fmt::format("{}", *number) : "null";
    } else {
        // Only truth values and absent ones get here; the fallback serves the absent.
        out += asText("null");
    }
}

Value Value::clone() const {
    Value copy = *this;
    if (const Array* array = elements()) {
        // Copying the vector still shares nested arrays and objects, so each element is then
        // cloned in turn.
        copy.data_ = std::make_shared<Array>(*array);
        for (Value& element : *copy.elements()) element = element.clone();
    } else if (const Object* object = members()) {
        copy.data_ = std::make_shared<Object>(*object);
        for (Field& field : *copy.members()) field.value = field.value.clone();
    }
    return copy;
}

bool Value::isTruthy() const {
    return isBool() ? std::get<bool>(data_) : isPresent();
}

std::optional<double> Value::toNumber() const {
    if (const auto* number = std::get_if<double>(&data_)) return *number;
    if (const auto* text = std::get_if<std::string>(&data_)) return parseNumber(*text);
    return std::nullopt;
}

std::optional<int> Value::toInt() const {
    const auto number = toNumber();
    // Saturating changes whatever is not a whole int: 2.5 becomes 2 and 3000000000 becomes
    // 2147483647, so both differ and are refused, while 7 passes. NaN equals nothing and is
    // refused as well.
    if (!number || *number != saturate<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

int Value::asInt(int fallback) const {
    const auto number = toNumber();
    // The fallback is for values that are no number at all, truth values included; 12.9 gives 12
    // and 1e10 gives 2147483647.
    return number ? saturate<int>(*number) : fallback;
}

std::int64_t Value::asLong(std::int64_t fallback) const {
    const auto number = toNumber();
    return number ? saturate<std::int64_t>(*number) : fallback;
}

std::string Value::asText(std::string_view fallback) const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* number = std::get_if<double>(&data_)) return formatNumber(*number);
    if (isBool()) return isTruthy() ? "true" : "false";
    return std::string(fallback);
}

Value Value::operator[](std::string_view key) const {
    if (const Object* object = members()) {
        for (const Field& field : *object) {
            // The first match wins. A nested array or object comes back as a handle, so writing to
            // the result changes this value's contents too.
            if (field.key == key) return field.value;
        }
    }
    return {};
}

Value Value::at(std::int64_t index) const {
    return holdsIndex(elements(), index) ? (*elements())[index] : Value();
}

int Value::size() const {
    if (const Array* array = elements()) return static_cast<int>(array->size());
    return members() ? static_cast<int>(members()->size()) : 0;
}

// Copies the list but not what nested containers hold: adding or removing elements later does not
// show in the copy, while changes inside a nested object do.
Value::Array Value::items() const {
    if (const Array* array = elements()) return *array;
    Array values;
    if (const Object* object = members()) {
        for (const Field& field : *object) values.push_back(field.value);
    }
    return values;
}

Value::Object Value::fields() const {
    return members() ? *members() : Object();
}

Value Value::find(std::string_view key, const Value& wanted) const {
    for (const Value& item : items()) {
        // An absent `wanted` matches the first object that lacks the key.
        if (item.isObject() && item[key] == wanted) return item;
    }
    return {};
}

// A replaced field keeps its place and a new one goes last, which is the order dump() writes.
void Value::set(std::string_view key, Value value) const {
    Object* object = members();
    if (!object) return;
    const auto field = std::ranges::find(*object, key, &Field::key);
    if (value.isAbsent()) {
        if (field != object->end()) object->erase(field);
    } else if (field != object->end()) {
        field->value = std::move(value);
    } else {
        object->push_back({std::string(key), std::move(value)});
    }
}

void Value::push(Value element) const {
    if (Array* array = elements()) array->push_back(std::move(element));
}

void Value::setAt(std::int64_t index, Value element) const {
    // The array never grows here: an index equal to its size is ignored, and push() is the way to
    // append.
    if (holdsIndex(elements(), index)) (*elements())[index] = std::move(element);
}

void Value::eraseAt(std::int64_t index) const {
    // Later elements move down by one, so a loop that erases several should run from the end.
    if (holdsIndex(elements(), index)) elements()->erase(elements()->begin() + index);
}

bool operator==(const Value& a, const Value& b) {
    if (a.isArray() && b.isArray()) return *a.elements() == *b.elements();
    if (a.isObject() && b.isObject()) {
        // With equal sizes it is enough to look up each field of one object in the other; without
        // the size test, an empty object would equal any object.
        return a.size() == b.size() &&
               std::ranges::all_of(*a.members(), [&](const Value::Field& f) { return b[f.key] == f.value; });
    }
    // Different kinds are unequal here, and two absent values are equal.
    return a.data_ == b.data_;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << value.dump();
}

}  // namespace kingdoms
