/*
 * Measures, decodes and saves pictures, which are either PNG and JPEG files or a baked form stored
 * under the same name with a suffix added. The baked form is looked for only where the ordinary
 * file is absent. Measuring reads no more than the headers, while loadAll() first opens every
 * picture and then unpacks the bands of the baked ones, sharing both steps among a few threads.
 * Decoded pixels are 32-bit ARGB values, and a picture that fails in any part comes back as
 * nothing.
 */
#include "platform/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <lz4.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <utility>

#include "base/files.h"
#include "platform/desktop/Handle.h"

namespace kingdoms::platform {
namespace {

using SdlSurface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kLargestSide = 8192;
constexpr std::size_t kMostDecoders = 4;

// The bytes 01 02 give 1 * 256 + 2 = 258. Past the end of the stream get() yields EOF, which turns
// into 255 here, so callers must check the stream before they believe the result.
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
        // These markers start the baseline, extended and progressive frame headers. Any other
        // segment is skipped by its length.
        if (marker >= 0xc0 && marker <= 0xc2) {
            // One byte of sample precision comes first, then the height and only then the width,
            // so the height has to be read before the return value is built.
            const int height = readBigEndian(in.ignore(1), 2);
            return {readBigEndian(in, 2), height};
        }
        // The length includes its own two bytes: a segment of length 16 has 14 left to skip. The
        // lower bound keeps a broken length from becoming a negative count.
        in.ignore(std::max(0, length - 2));
    }
    return {};
}

// The picture library can only decode a file whole, which laying out a screen must not wait for.
std::optional<PixelSize> measureStream(std::istream& in) {
    constexpr int kPngMagic = 0x8950;
    constexpr int kJpegMagic = 0xffd8;
    // Two bytes of the signature are already read. The other 6, then 4 for the first chunk's
    // length and 4 for its name, lead up to the width.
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
    // The stream is tested too, because a file that ends early has supplied made-up bytes of 255.
    // An unknown format leaves the size at zero and fails the range check.
    return in && sane ? std::optional(size) : std::nullopt;
}

/// Decodes a JPEG of exactly that size straight into its final form, rows `pitch` pixels apart.
bool decodeJpegInto(std::string_view bytes, PixelSize size, std::uint32_t* pixels, int pitch) {
    // One decoder for each thread, because a handle must not be used by two threads at once. It is
    // freed when the thread ends.
    thread_local const Handle<void, tjDestroy> decoder(tjInitDecompress());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colours = 0;
    // The caller has set aside room for exactly `size`, so a picture whose own header says
    // otherwise is refused before a single pixel is written.
    if (!decoder ||
        tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling, &colours) !=
            0 ||
        PixelSize{width, height} != size) {
        return false;
    }
    // A pixel is the number 0xAARRGGBB, which lies in memory as B, G, R, A on a little-endian
    // machine and as A, R, G, B on a big-endian one. The pitch is turned from pixels into bytes.
    return tjDecompress2(decoder.get(), data, bytes.size(), reinterpret_cast<unsigned char*>(pixels), width,
                         pitch * 4, height,
                         std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB,
                         TJFLAG_FASTUPSAMPLE | TJFLAG_LIMITSCANS) == 0;
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes, PixelSize size) {
    Bitmap bitmap{size.width, size.height, true};
    bitmap.pixels.resize(static_cast<std::size_t>(size.width) * size.height);
    if (!decodeJpegInto(bytes, size, bitmap.pixels.data(), size.width)) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    // The last argument makes SDL_image close the stream, also when loading fails.
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        // A palette or colour key can hold transparency outside the pixels, and converting turns
        // it into alpha. The new surface is made before reset() frees the old one, and a failed
        // conversion leaves null for the next check.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    // The surface may pad its rows, while the bitmap's rows follow each other without a gap, hence
    // the two different pitches.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * 4);
    // Without an alpha channel there is nothing to look at. Otherwise every pixel has to have
    // alpha 255, as 0xff102030 does: shifted right by 24 it gives 255.
    bitmap.opaque =
        surface->format->Amask == 0 ||
        std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    return bitmap;
}

// The error code overload keeps a missing or unreachable file from throwing; it just counts as no
// file.
bool isFile(const std::filesystem::path& file) {
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(file, error);
}

// The suffix goes after the existing extension and does not replace it. An empty path stays empty,
// so it cannot become a file named by the suffix alone.
std::filesystem::path bakedForm(const std::filesystem::path& file) {
    return file.empty() ? file : std::filesystem::path(file) += Bitmap::kBakedSuffix;
}

// Starts at the last byte, the most significant: 2c 01 gives 1, then 1 * 256 + 44 = 300.
std::uint32_t readLittleEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    while (count-- > 0) value = value << 8 | bytes[count];
    return value;
}

// Sole owner of an open descriptor, where -1 stands for none. Declaring the moves removes the
// copies, so a descriptor is closed just once.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Swapping leaves the old descriptor with `other`, whose destructor closes it.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

/// A baked picture, opened: its rows are packed in bands that can be unpacked side by side.
class Baked {
public:
    static constexpr std::uint32_t kOpaque = 1;
    static constexpr std::uint32_t kJpegBands = 2;

    /// Nothing unless the header is whole and sane.
    static std::optional<Baked> open(const std::filesystem::path& file) {
        constexpr std::string_view kMagic = "KPX1";
        constexpr int kHeaderBytes = 20;

        Baked baked;
        // A browser started by this process must not inherit the file, hence O_CLOEXEC.
        baked.file_ = FileDescriptor(::open(bakedForm(file).c_str(), O_RDONLY | O_CLOEXEC));
        std::array<unsigned char, kHeaderBytes> header{};
        if (baked.file_.get() < 0 || !baked.readAt(header.data(), header.size(), 0)) return std::nullopt;
        if (std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
        // Limited before the cast, so that a huge number becomes 8193 and not a negative int, and
        // still fails the check below.
        baked.size_ = {
            static_cast<int>(std::min<std::uint32_t>(readLittleEndian(&header[4], 4), kLargestSide + 1)),
            static_cast<int>(std::min<std::uint32_t>(readLittleEndian(&header[8], 4), kLargestSide + 1))};
        const std::uint32_t flags = readLittleEndian(&header[12], 2);
        baked.opaque_ = (flags & kOpaque) != 0;
        baked.jpegBands_ = (flags & kJpegBands) != 0;
        baked.rowsPerBand_ = static_cast<int>(readLittleEndian(&header[14], 2));
        const std::uint32_t bands = readLittleEndian(&header[16], 4);
        const auto [width, height] = baked.size_;
        // The band count has to be the height divided by the rows in a band, rounded up: 100 rows
        // in bands of 32 need (100 + 31) / 32 = 4. This also keeps the size table below to 8192
        // entries at most.
        const bool sane = std::min(width, height) > 0 && std::max(width, height) <= kLargestSide &&
                          baked.rowsPerBand_ > 0 &&
                          std::cmp_equal(bands, (height + baked.rowsPerBand_ - 1) / baked.rowsPerBand_);
        if (!sane) return std::nullopt;

        std::vector<unsigned char> sizes(4 * bands);
        if (!baked.readAt(sizes.data(), sizes.size(), kHeaderBytes)) return std::nullopt;
        // The table holds sizes only. Bands lie back to back after it, so each offset is the sum
        // of what came before: with 4 bands the first starts at 20 + 16 = 36.
        off_t offset = kHeaderBytes + static_cast<off_t>(sizes.size());
        for (std::uint32_t band = 0; band < bands; ++band) {
            const std::uint32_t packed = readLittleEndian(&sizes[4 * band], 4);
            // Bounds the buffer that a band is read into: JPEG's headers would not fit a tiny band's.
            constexpr int kJpegHeaders = 1 << 16;
            const int largest =
                LZ4_compressBound(baked.bandBytes(band)) + (baked.jpegBands_ ? kJpegHeaders : 0);
            if (packed > static_cast<std::uint32_t>(largest)) return std::nullopt;
            baked.bands_.push_back({offset, static_cast<int>(packed)});
            offset += packed;
        }
        return baked;
    }

    PictureFile description() const { return {size_, true, opaque_}; }
    std::size_t bandCount() const { return bands_.size(); }

    /// The band's rows, straight into the target's. The buffers are the calling thread's to reuse.
    bool unpack(std::size_t band, PixelTarget target) const {
        thread_local std::vector<char> packed;
        thread_local std::vector<char> unpacked;
        const auto [offset, bytes] = bands_[band];
        // The buffers only grow, so a thread soon stops allocating. They may be longer than this
        // band, which is why the lengths are passed on separately.
        packed.resize(std::max(packed.size(), static_cast<std::size_t>(bytes)));
        if (!readAt(packed.data(), bytes, offset)) return false;

        const int firstRow = static_cast<int>(band) * rowsPerBand_;
        // The last band may be short: with 100 rows in bands of 32, band 3 starts at row 96 and
        // has 4.
        const int rows = std::min(rowsPerBand_, size_.height - firstRow);
        std::uint32_t* into = target.pixels + static_cast<std::ptrdiff_t>(firstRow) * target.pitch;
        if (jpegBands_)
            return decodeJpegInto({packed.data(), static_cast<std::size_t>(bytes)}, {size_.width, rows}, into,
                                  target.pitch);

        const int wanted = bandBytes(band);
        // When the target's rows are as wide as the picture, the band can be unpacked in place.
        // Otherwise it takes a detour through a buffer and is copied row by row, which leaves the
        // target's pixels beyond the picture's width untouched.
        const bool isSolid = target.pitch == size_.width;
        if (!isSolid) unpacked.resize(std::max(unpacked.size(), static_cast<std::size_t>(wanted)));
        char* out = isSolid ? reinterpret_cast<char*>(into) : unpacked.data();
        // Fewer bytes than the band should hold count as damage, just like an error from the
        // library.
        if (LZ4_decompress_safe(packed.data(), out, bytes, wanted) != wanted) return false;
        for (int row = 0; !isSolid && row < rows; ++row) {
            std::memcpy(into + static_cast<std::ptrdiff_t>(row) * target.pitch, out + row * 4 * size_.width,
                        4 * size_.width);
        }
        return true;
    }

private:
    struct Band {
        off_t offset = 0;
        int bytes = 0;
    };

    int bandBytes(std::size_t band) const {
        const int firstRow = static_cast<int>(band) * rowsPerBand_;
        // Fits an int even for the largest picture in a single band: 4 * 8192 * 8192 = 268435456.
        return 4 * size_.width * std::min(rowsPerBand_, size_.height - firstRow);
    }

    // pread() takes its own offset and does not move the file position, so several threads can
    // read different bands through the one descriptor. A short read is a failure.
    bool readAt(void* into, std::size_t bytes, off_t offset) const {
        return ::pread(file_.get(), into, bytes, offset) == static_cast<ssize_t>(bytes);
    }

    FileDescriptor file_;
    PixelSize size_;
    bool opaque_ = false;
    bool jpegBands_ = false;
    int rowsPerBand_ = 0;
    std::vector<Band> bands_;
};

/// Runs the work for each of `count` items on up to a few threads, and returns when all are done.
void shareOut(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        // The atomic counter hands out each index once, and a thread takes the next as soon as it
        // is free, so one slow item does not hold up the rest.
        for (std::size_t i = next++; i < count; i = next++) work(i);
        SDL_TLSCleanup();  // SDL keeps a thread's last error, and frees it only for threads of its own.
    };
    std::vector<std::future<void>> workers(std::min(count, kMostDecoders));
    for (std::future<void>& each : workers) each = std::async(std::launch::async, worker);
    // get() waits, and passes on an exception thrown by the work. The other futures then wait in
    // their destructors, while the counter and the worker still exist.
    for (std::future<void>& each : workers) each.get();
}

}  // namespace

std::optional<PictureFile> Bitmap::measure(const std::filesystem::path& file) {
    if (!isFile(file)) {
        const auto baked = Baked::open(file);
        return baked ? std::optional(baked->description()) : std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const auto size = measureStream(in);
    return size ? std::optional(PictureFile{*size}) : std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    const std::optional<PixelSize> size = measureStream(in);
    if (!size) return std::nullopt;
    // The measuring above lets through two kinds of file, so what does not begin like a JPEG is a
    // PNG. It has also limited the size before any pixels are allocated.
    return bytes.starts_with("\xff\xd8") ? decodeJpeg(bytes, *size) : decodePng(bytes);
}

std::vector<std::optional<Bitmap>> Bitmap::loadAll(const std::vector<std::filesystem::path>& paths,
                                                   const std::vector<PixelTarget>& targets) {
    IMG_Init(IMG_INIT_PNG);  // Left to the first picture, several threads would do it at once.
    std::vector<std::optional<Bitmap>> bitmaps(paths.size());
    std::vector<std::optional<Baked>> baked(paths.size());
    // A list shorter than the paths is filled up with empty targets, and a picture with no target
    // gets memory of its own.
    std::vector<PixelTarget> into(targets);
    into.resize(paths.size());
    // Each picture is opened, and its memory made ready, before the bands of all are shared out.
    shareOut(paths.size(), [&](std::size_t i) {
        if (isFile(paths[i])) {
            // An ordinary picture lands in its bitmap's own pixels even when a target was given. A
            // file that cannot be read becomes empty bytes, which decode() turns down.
            bitmaps[i] = decode(files::read(paths[i]).value_or(""));
        } else if ((baked[i] = Baked::open(paths[i]))) {
            const PictureFile file = baked[i]->description();
            bitmaps[i] = Bitmap{file.size.width, file.size.height, file.opaque};
            // With a target from the caller the bitmap carries the size and opacity but no pixels.
            if (into[i].pixels) return;
            bitmaps[i]->pixels.resize(static_cast<std::size_t>(file.size.width) * file.size.height);
            // The pointer stays good because neither `bitmaps` nor this pixel buffer is resized
            // after this.
            into[i] = {bitmaps[i]->pixels.data(), file.size.width};
        }
    });

    // Bands of all pictures go into one list, so a single large picture also keeps several threads
    // busy.
    std::vector<std::pair<std::size_t, std::size_t>> bands;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        for (std::size_t band = 0; baked[i] && band < baked[i]->bandCount(); ++band)
            bands.emplace_back(i, band);
    }
    // Not a vector of bool, which packs its values into shared bytes: the threads write
    // neighbouring entries at the same time.
    std::vector<char> failed(bands.size());
    shareOut(bands.size(), [&](std::size_t j) {
        const auto [i, band] = bands[j];
        failed[j] = !baked[i]->unpack(band, into[i]);
    });
    for (std::size_t j = 0; j < bands.size(); ++j) {
        // One bad band discards the whole picture. If the caller gave a target, its other bands
        // may already have been written there.
        if (failed[j]) bitmaps[bands[j].first].reset();
    }
    return bitmaps;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    // SDL asks for a writable pointer, but the surface only borrows the pixels and saving just
    // reads them.
    auto* data = const_cast<std::uint32_t*>(pixels.data());
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace kingdoms::platform
