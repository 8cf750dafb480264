#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kingdoms::platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Pixels in memory: 0xAARRGGBB, alpha not premultiplied, row after row.
struct Bitmap {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;

    /// PNG or JPEG; nothing for anything else, or for an absurdly large picture.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// Reads and decodes the files on several cores, in the order given, and returns when all are done.
    static std::vector<std::optional<Bitmap>> loadAll(const std::vector<std::filesystem::path>& paths);
    /// The size that a PNG or JPEG file declares, without decoding it.
    static std::optional<PixelSize> measure(const std::filesystem::path& file);

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool savePng(const std::filesystem::path& file) const;
};

}  // namespace kingdoms::platform
