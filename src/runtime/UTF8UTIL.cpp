/*
 * Converts between code points and UTF-8 by moving bits in groups of six, and filters or prints
 * raw bytes as plain text.
 */
#include "runtime/UTF8UTIL.h"

#include <fmt/core.h>

#include <bit>

namespace kingdoms {
namespace {

// A backslash, a "u" and four more characters.
constexpr std::size_t kEscapeLength = 6;
constexpr std::size_t kBytesPerLine = 16;

char continuation(char32_t bits) {
    // The mask drops higher bits, so callers may pass a shifted code as it is.
    return static_cast<char>(0x80 | (bits & 0x3f));
}

}  // namespace

std::string UTF8UTIL::CodeToUTF8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    // U+00E9 gives 0xC3 0xA9: the upper bits 3 go into the lead byte, the lower six, 0x29, into
    // the second.
    if (code < 0x800) return {static_cast<char>(0xc0 | code >> 6), continuation(code)};
    if (code < 0x10000)
        return {static_cast<char>(0xe0 | code >> 12), continuation(code >> 6), continuation(code)};
    return {};
}

std::optional<char32_t> UTF8UTIL::CodeFromUTF8(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence length: 0 for ASCII, 3 for 0xE2. A count of 1 marks a
    // continuation byte, which cannot start a character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;
    // For length 3 the mask is 0x0f, so 0xE2 contributes 2.
    char32_t code = lead & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3f);
    return code;
}

std::string UTF8UTIL::StringToUtf8(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += CodeToUTF8(byte);
    return text;
}

std::string UTF8UTIL::Utf8ToString(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const char byte = text.front();
        if (byte > ' ' && byte <= '~' && byte != '\\') kept += byte;
        // A backslash with fewer than six bytes left is dropped alone, and the text after it is
        // filtered as usual.
        text.remove_prefix(text.starts_with("\\u") && text.size() >= kEscapeLength ? kEscapeLength : 1);
    }
    return kept;
}

std::string UTF8UTIL::ByteArrayToHexString(std::string_view bytes) {
    std::string hex;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        hex += fmt::format(" {:02X}", static_cast<unsigned char>(bytes[i]));
        if ((i + 1) % kBytesPerLine == 0) hex += '\n';
    }
    return hex;
}

}  // namespace kingdoms
