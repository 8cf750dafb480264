/*
 * Turns C++ values into `Value` JSON and back, choosing the conversion at compile time from the
 * type. `toValue` and `fromValue` call themselves for nested items; at a record they build an
 * `Archive`, whose call operator hands each listed field back to them. The branches in both are
 * tried in order, so the narrower kinds must stand before the broader ones.
 */
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Value.h"

namespace kingdoms::standin {

class Archive;

/// A struct that lists its fields once, for both saving and loading:
///
///     void fields(Archive& field) {
///         field("level", level);
///     }
template <class T>
concept Record = requires(T& record, Archive& archive) {
    record.fields(archive);
};

/// The JSON of a number, enum, text, `Value`, record, or optional, container or map of those.
template <class T>
Value toValue(const T& item);
template <class T>
void fromValue(const Value& value, T& item);

/// Carries a record's fields to or from a JSON object. A field that the object lacks keeps its default, so
/// fields can be added without spoiling saved games.
class Archive {
public:
    enum class Direction { Save, Load };

    Archive(Value object, Direction direction) : object_(std::move(object)), direction_(direction) {}

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (direction_ == Direction::Save) {
            object_.set(key, toValue(field));
        } else if (const Value saved = object_[key]; saved.isPresent()) {
            fromValue(saved, field);
        }
    }

private:
    Value object_;
    Direction direction_;
};

namespace detail {

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

// Compares with the exact type because containers have a `value_type` too.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept FixedSize = requires {
    std::tuple_size<T>::value;
};

template <class T>
T loaded(const Value& value) {
    // Starts from defaults, so a record's absent fields have a defined value.
    T item{};
    fromValue(value, item);
    return item;
}

}  // namespace detail

template <class T>
Value toValue(const T& item) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(item);
    } else if constexpr (std::same_as<T, Value>) {
        return item.clone();
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        // Text is caught here; further down it would be saved as a list of characters.
        return item;
    } else if constexpr (Record<T>) {
        Value object = Value::object();
        // The archive writes through its own copy of `object`; returning `object` works because
        // copies of a `Value` share their contents.
        Archive archive(object, Archive::Direction::Save);
        const_cast<T&>(item).fields(archive);  // saving only reads the fields
        return object;
    } else if constexpr (detail::Optional<T>) {
        return item ? toValue(*item) : Value();
    } else if constexpr (detail::Map<T>) {
        Value object = Value::object();
        // JSON keys are text, so a key is converted as well: 7 is saved as "7" and read back as 7.
        for (const auto& [key, element] : item) object.set(toValue(key).asText(), toValue(element));
        return object;
    } else {
        Value list = Value::array();
        for (const auto& element : item) list.push(toValue(element));
        return list;
    }
}

template <class T>
void fromValue(const Value& value, T& item) {
    // Stands before the integral branch, which bool would also match.
    if constexpr (std::same_as<T, bool>) {
        item = value.isTruthy();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        item = static_cast<T>(value.asLong());
    } else if constexpr (std::is_floating_point_v<T>) {
        item = static_cast<T>(value.asNumber());
    } else if constexpr (std::same_as<T, Value>) {
        item = value.clone();
    } else if constexpr (std::same_as<T, std::string>) {
        item = value.asText();
    } else if constexpr (Record<T>) {
        Archive archive(value, Archive::Direction::Load);
        item.fields(archive);
    } else if constexpr (detail::Optional<T>) {
        item = value.isPresent() ? T(detail::loaded<typename T::value_type>(value)) : T();
    } else if constexpr (detail::Map<T>) {
        // Old entries go first, so the result holds just what was saved.
        item.clear();
        for (const auto& [key, element] : value.fields()) {
            fromValue(element, item[detail::loaded<typename T::key_type>(key)]);
        }
    } else if constexpr (detail::FixedSize<T>) {
        // Reads no more than both sides have: of 6 saved items an array of 4 takes the first 4,
        // and with 2 saved its last 2 keep their values.
        for (int i = 0; i < std::min<int>(value.size(), item.size()); ++i) fromValue(value.at(i), item[i]);
    } else {
        item.clear();
        for (const Value& element : value.items()) {
            // Inserting at the end serves lists and sets alike.
            item.insert(item.end(), detail::loaded<typename T::value_type>(element));
        }
    }
}

}  // namespace kingdoms::standin
