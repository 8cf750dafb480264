#pragma once

#include <string>
#include <string_view>

namespace kingdoms::utf8 {

constexpr bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// Replaces every byte that is not part of a well-formed character with U+FFFD.
std::string sanitize(std::string_view text);

/// The number of characters.
int length(std::string_view text);

/// The offset of the character boundary after, or before, `offset`.
std::size_t next(std::string_view text, std::size_t offset);
std::size_t previous(std::string_view text, std::size_t offset);

/// The longest start of `text` that has at most `bytes` bytes and cuts no character.
std::string_view truncate(std::string_view text, std::size_t bytes);

}  // namespace kingdoms::utf8
