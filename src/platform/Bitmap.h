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

/// What a picture file declares of itself.
struct PictureFile {
    PixelSize size;
    bool isBaked = false;
    /// Known before decoding of a baked picture only.
    bool opaque = false;
};

/// Memory for a picture's pixels, rows `pitch` pixels apart; none when `pixels` is null.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

/// Pixels in memory: 0xAARRGGBB, alpha not premultiplied, row after row.
struct Bitmap {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;

    /// Our own pictures ship in a form that opens several times faster than PNG or JPEG, under their
    /// name with this added. A PNG or JPEG file of the name itself wins over it.
    static constexpr std::string_view kBakedSuffix = ".pixels";

    /// PNG or JPEG; nothing for anything else, or for an absurdly large picture.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// Reads and decodes the files, or their baked forms, on several cores, in the order given, and
    /// returns when all are done. A baked picture that is given a target is unpacked straight into it,
    /// and gives a bitmap without pixels.
    static std::vector<std::optional<Bitmap>> loadAll(const std::vector<std::filesystem::path>& paths,
                                                      const std::vector<PixelTarget>& targets = {});
    /// What the file, or else its baked form, declares, without decoding it.
    static std::optional<PictureFile> measure(const std::filesystem::path& file);

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool savePng(const std::filesystem::path& file) const;
};

}  // namespace kingdoms::platform
