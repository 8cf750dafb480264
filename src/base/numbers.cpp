/*
 * Converts between numbers and their text without depending on the locale.
 */
#include "base/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/strings.h"

namespace kingdoms {

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars accepts no leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, number);
    // Leftover text such as the "px" of "12px" is refused, and so are "inf" and "nan", which
    // from_chars would accept.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    // Lies below 2^53, up to which a double holds every whole number exactly.
    constexpr double kLargestExact = 9e15;
    if (std::abs(number) < kLargestExact && number == std::floor(number)) {
        return std::to_string(static_cast<std::int64_t>(number));
    }
    return fmt::format("{:.14g}", number);
}

}  // namespace kingdoms
