#pragma once

#include <optional>
#include <string>
#include <string_view>

/// zlib streams (RFC 1950).
namespace kingdoms::compression {

std::string deflate(std::string_view bytes);

/// Nothing when the stream is invalid, cut short or would inflate beyond `limit` bytes.
/// The trailing checksum must be there but is not compared.
std::optional<std::string> inflate(std::string_view stream, std::size_t limit);

}  // namespace kingdoms::compression
