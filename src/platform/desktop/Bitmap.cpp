#include "platform/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <fstream>
#include <future>
#include <sstream>

#include "base/files.h"
#include "platform/desktop/Handle.h"

namespace kingdoms::platform {
namespace {

using SdlSurface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kLargestSide = 8192;
constexpr std::size_t kMostDecoders = 4;

int readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
    return static_cast<int>(value);
}

/// Walks the segments up to the frame header, which gives the size.
PixelSize measureJpeg(std::istream& in) {
    while (in.get() == 0xff) {
        const int marker = in.get();
        const int length = readBigEndian(in, 2);
        if (marker >= 0xc0 && marker <= 0xc2) {
            const int height = readBigEndian(in.ignore(1), 2);
            return {readBigEndian(in, 2), height};
        }
        in.ignore(std::max(0, length - 2));
    }
    return {};
}

// The picture library can only decode a file whole, which laying out a screen must not wait for.
std::optional<PixelSize> measureStream(std::istream& in) {
    constexpr int kPngMagic = 0x8950;
    constexpr int kJpegMagic = 0xffd8;
    constexpr int kBytesToPngSize = 14;

    PixelSize size;
    if (const int magic = readBigEndian(in, 2); magic == kJpegMagic) {
        size = measureJpeg(in);
    } else if (magic == kPngMagic) {
        size.width = readBigEndian(in.ignore(kBytesToPngSize), 4);
        size.height = readBigEndian(in, 4);
    }
    const bool sane =
        std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kLargestSide;
    return in && sane ? std::optional(size) : std::nullopt;
}

// The maps are JPEGs of millions of pixels. Decoded straight into their final form, they open twice as fast.
std::optional<Bitmap> decodeJpeg(std::string_view bytes, PixelSize size) {
    const Handle<void, tjDestroy> decoder(tjInitDecompress());
    Bitmap bitmap{size.width, size.height, true};
    bitmap.pixels.resize(static_cast<std::size_t>(size.width) * size.height);
    const int failed =
        tjDecompress2(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), size.width, size.width * 4,
                      size.height, std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB,
                      TJFLAG_FASTUPSAMPLE | TJFLAG_LIMITSCANS);
    return failed ? std::nullopt : std::optional(std::move(bitmap));
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * 4);
    bitmap.opaque =
        surface->format->Amask == 0 ||
        std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    return bitmap;
}

}  // namespace

std::optional<PixelSize> Bitmap::measure(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return measureStream(in);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    const std::optional<PixelSize> size = measureStream(in);
    if (!size) return std::nullopt;
    return bytes.starts_with("\xff\xd8") ? decodeJpeg(bytes, *size) : decodePng(bytes);
}

std::vector<std::optional<Bitmap>> Bitmap::loadAll(const std::vector<std::filesystem::path>& paths) {
    IMG_Init(IMG_INIT_PNG);  // Left to the first picture, several threads would do it at once.
    std::vector<std::optional<Bitmap>> bitmaps(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++)
            bitmaps[i] = decode(files::read(paths[i]).value_or(""));
        SDL_TLSCleanup();  // SDL keeps a thread's last error, and frees it only for threads of its own.
    };
    std::vector<std::future<void>> decoders(std::min(paths.size(), kMostDecoders));
    for (std::future<void>& decoder : decoders) decoder = std::async(std::launch::async, work);
    for (std::future<void>& decoder : decoders) decoder.get();
    return bitmaps;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    auto* data = const_cast<std::uint32_t*>(pixels.data());
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace kingdoms::platform
