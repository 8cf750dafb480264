#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kingdoms {

/// Drops the fraction; what does not fit becomes the nearest value that does, and NaN becomes 0.
template <std::integral Integer>
constexpr Integer saturate(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return number > 0 || number < 0 ? static_cast<Integer>(number) : 0;
}

/// `a + b`, or the nearest value that fits when the sum does not.
template <std::integral Integer>
constexpr Integer saturatingAdd(Integer a, Integer b) {
    using Limits = std::numeric_limits<Integer>;
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? Limits::max() : Limits::min();
}

/// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// Whole numbers without a decimal point, others with at most 14 significant digits.
std::string formatNumber(double number);

}  // namespace kingdoms
