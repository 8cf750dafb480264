/*
 * Packs bytes into a zlib stream and unpacks them again, giving up once the output passes the
 * caller's limit.
 */
#include "base/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace kingdoms::compression {

std::string deflate(std::string_view bytes) {
    // The bound covers the worst case; compress() then sets `size` to the length really used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    stream.resize(size);
    return stream;
}

std::optional<std::string> inflate(std::string_view stream, std::size_t limit) {
    constexpr std::size_t kUsualRatio = 8;

    z_stream state{};
    if (inflateInit(&state) != Z_OK) return std::nullopt;
    inflateValidate(&state, 0);
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK && state.total_out <= limit) {
        // The buffer doubles up to one byte over the limit, which tells output of exactly `limit`
        // bytes from output that is too long.
        bytes.resize(std::min(std::max(bytes.size() * 2, stream.size() * kUsualRatio), limit + 1));
        // Set anew each round, since resizing may move the buffer.
        state.next_out = reinterpret_cast<Bytef*>(bytes.data()) + state.total_out;
        state.avail_out = static_cast<uInt>(bytes.size() - state.total_out);
        status = ::inflate(&state, Z_NO_FLUSH);
    }
    bytes.resize(state.total_out);
    inflateEnd(&state);
    // A stream cut short never reaches its end and gives nothing.
    if (status != Z_STREAM_END || bytes.size() > limit) return std::nullopt;
    return bytes;
}

}  // namespace kingdoms::compression
