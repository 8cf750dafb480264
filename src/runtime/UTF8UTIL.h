#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/LibByteArray.h"

namespace kingdoms {

/// Conversions between bytes, code points and UTF-8. An instance is a collector of bytes.
class UTF8UTIL {
public:
    void ClearStringBuffer() { buffer_.clear(); }
    void CacheByteToStringBuffer(std::uint8_t byte) { buffer_.push_back(static_cast<char>(byte)); }
    const std::string& GetStringBuffer() const { return buffer_; }

    /// Empty beyond U+FFFF.
    static std::string CodeToUTF8(char32_t code);
    /// The code point of the first character.
    static std::optional<char32_t> CodeFromUTF8(std::string_view text);
    /// Takes every byte for a code point.
    static std::string StringToUtf8(std::string_view bytes);
    /// Keeps printable ASCII only, without backslashes and without the escapes that begin with one and "u".
    static std::string Utf8ToString(std::string_view text);
    /// " 0A FF", sixteen bytes a line.
    static std::string ByteArrayToHexString(std::string_view bytes);

    static std::string StringToPack(const Value& value) { return LibByteArray::writeUTF(value); }
    static std::string ToShortBytes(std::size_t number) { return LibByteArray::writeShort(number); }

private:
    std::string buffer_;
};

}  // namespace kingdoms
