/*
 * An RGBA colour of 8 bits a channel, opaque unless told otherwise.
 */
#pragma once

#include <cstdint>

namespace kingdoms {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    constexpr Color withAlpha(std::uint8_t opacity) const { return {red, green, blue, opacity}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
// Equality compares alpha too, so this is not equal to kBlack.
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace kingdoms
