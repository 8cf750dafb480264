#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"

/// The wire's big-endian 16-bit integers and counted texts.
namespace kingdoms::LibByteArray {

inline constexpr std::size_t kShortSize = 2;
inline constexpr std::size_t kMaxShort = 0xffff;

/// Modulo 65536.
inline std::string writeShort(std::size_t number) {
    return {static_cast<char>(number >> 8), static_cast<char>(number)};
}

/// 0 when there are fewer than two bytes.
inline std::size_t readShort(std::string_view bytes) {
    if (bytes.size() < kShortSize) return 0;
    return std::size_t{static_cast<unsigned char>(bytes[0])} << 8 | static_cast<unsigned char>(bytes[1]);
}

/// The value's text, "nil" for an absent one, behind its byte count.
inline std::string writeUTF(const Value& value) {
    const std::string text = value.asText("nil");
    return writeShort(text.size()) + text;
}

/// Everything after the count, which is not checked.
inline std::string_view readUTF(std::string_view bytes) {
    return bytes.size() < kShortSize ? std::string_view() : bytes.substr(kShortSize);
}

}  // namespace kingdoms::LibByteArray
