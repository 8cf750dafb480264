/*
 * Checks how pictures are read from files, above all the baked form. bake() writes such a file
 * from a bitmap in memory, gradient() supplies the pixels, and the tests compare what Bitmap and
 * Pictures make of the result. Damaged files are cut or altered at known offsets of the header
 * that bake() lays out, so a change to that layout has to be followed there.
 */
#include <gtest/gtest.h>
#include <lz4.h>

#include <cstring>

#include "base/files.h"
#include "engine/Picture.h"
#include "platform/Canvas.h"
#include "support/LogWatcher.h"

namespace kingdoms {
namespace {

using platform::Bitmap;
using platform::PixelSize;

// Writes the lowest byte first: 0x0102 in two bytes gives 02 01. The count must not exceed 4, as a
// shift by 32 bits is undefined.
void append(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

/// A picture as the art build bakes it: its rows in bands, each band packed with LZ4 on its own.
std::string bake(const Bitmap& bitmap, int rowsPerBand) {
    // The fixed part takes 20 bytes: the mark at 0, width at 4, height at 8, the opaque flag at
    // 12, rows per band at 14 and the number of bands at 16. The packed sizes follow from 20, four
    // bytes each.
    std::string header = "KPX1";
    append(header, bitmap.width, 4);
    append(header, bitmap.height, 4);
    append(header, bitmap.opaque ? 1 : 0, 2);
    append(header, rowsPerBand, 2);
    // Rounds up so that a remainder gets its own band: five rows in bands of two give (5 + 1) / 2
    // = 3, and the last band then has min(2, 5 - 4) = 1 row.
    const int bands = (bitmap.height + rowsPerBand - 1) / rowsPerBand;
    append(header, bands, 4);

    std::string packed;
    for (int band = 0; band < bands; ++band) {
        const int rows = std::min(rowsPerBand, bitmap.height - band * rowsPerBand);
        const int bytes = 4 * bitmap.width * rows;
        // LZ4's bound is the most that this many bytes can take, so compression cannot run out of
        // room; the resize below then cuts the string to what was used.
        std::string out(LZ4_compressBound(bytes), '\0');
        const char* from = reinterpret_cast<const char*>(&bitmap.pixels[band * rowsPerBand * bitmap.width]);
        out.resize(LZ4_compress_default(from, out.data(), bytes, static_cast<int>(out.size())));
        // Sizes go to the header and data to a separate string, so that the whole table of sizes
        // precedes the first band.
        append(header, out.size(), 4);
        packed += out;
    }
    return header + packed;
}

// Gives each pixel its own colour, so a row or band in the wrong place shows up. The product stays
// below the alpha byte up to an index of 254, and the largest picture here has 28 pixels.
Bitmap gradient(PixelSize size, bool opaque) {
    Bitmap bitmap{size.width, size.height, opaque};
    for (int i = 0; i < size.width * size.height; ++i)
        bitmap.pixels.push_back((opaque ? 0xff000000U : 0x80000000U) |
                                static_cast<std::uint32_t>(i * 0x010203));
    return bitmap;
}

class PictureFiles : public testing::Test {
protected:
    // Makes parent folders as needed, so a name may hold a path such as image/a.png.
    std::filesystem::path write(const std::string& name, std::string_view bytes) {
        const auto path = folder.path() / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(files::writeAtomically(path, bytes));
        return path;
    }

    files::TemporaryFolder folder;
    LogWatcher log;
};

TEST_F(PictureFiles, TheBandsOfABakedPictureFillTheirRows) {
    // Five rows in bands of two leave a short band at the end.
    const Bitmap clear = gradient({3, 5}, false);
    const Bitmap solid = gradient({7, 4}, true);
    // The baked form lies beside the plain name with a suffix added, while the loader is asked for
    // the plain name.
    write("image/a.png" + std::string(Bitmap::kBakedSuffix), bake(clear, 2));
    write("image/b.jpg" + std::string(Bitmap::kBakedSuffix), bake(solid, 4));

    const auto a = folder.path() / "image/a.png";
    const auto b = folder.path() / "image/b.jpg";
    EXPECT_EQ(Bitmap::measure(a)->size, (PixelSize{3, 5}));
    // The same path twice must yield a full bitmap in both places.
    const std::vector<std::optional<Bitmap>> loaded = Bitmap::loadAll({a, b, a});
    const std::vector<const Bitmap*> expected{&clear, &solid, &clear};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(loaded[i]) << i;
        EXPECT_EQ(loaded[i]->width, expected[i]->width);
        EXPECT_EQ(loaded[i]->opaque, expected[i]->opaque);
        EXPECT_EQ(loaded[i]->pixels, expected[i]->pixels) << i;
    }

    // Straight into memory whose rows lie further apart than the picture's.
    constexpr int kPitch = 5;
    // The 7 marks untouched memory. Rows are five apart and the picture is three wide, so two
    // values at the end of each row must keep it.
    std::vector<std::uint32_t> memory(kPitch * 5, 7);
    // There is one target for two files. The first picture goes into that memory and keeps no
    // pixels of its own; the second has no target and holds its pixels itself.
    const auto into = Bitmap::loadAll({a, b}, {{memory.data(), kPitch}});
    ASSERT_TRUE(into[0] && into[1]);
    EXPECT_TRUE(into[0]->pixels.empty());
    EXPECT_EQ(into[1]->pixels, solid.pixels);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < kPitch; ++x)
            EXPECT_EQ(memory[y * kPitch + x], x < 3 ? clear.at(x, y) : 7) << x << y;
    }
}

TEST_F(PictureFiles, APaintedFileAtTheNameWinsOverTheBakedForm) {
    write("image/a.png" + std::string(Bitmap::kBakedSuffix), bake(gradient({3, 5}, false), 2));
    const auto painted = folder.path() / "image/a.png";
    // The painted file is 2 by 2 and the baked one 3 by 5, so the size tells which of them was
    // read.
    ASSERT_TRUE(gradient({2, 2}, true).savePng(painted));

    EXPECT_EQ(Bitmap::measure(painted)->size, (PixelSize{2, 2}));
    const auto loaded = Bitmap::loadAll({painted});
    ASSERT_TRUE(loaded[0]);
    EXPECT_EQ(loaded[0]->pixels, gradient({2, 2}, true).pixels);
}

TEST_F(PictureFiles, ABakedFileThatDoesNotUnpackIsLoggedAndDrawnAsNothing) {
    const std::string good = bake(gradient({4, 6}, false), 2);
    std::string wrongSize = good;
    wrongSize[4] = 5;  // the bands then hold too few pixels for each row
    std::string hugeBand = good;
    // Bytes 20 to 23 hold the packed size of the first band. Raising the lowest and the highest
    // makes it over two thousand million, far more than the file has.
    hugeBand[20] = '\x7f';
    hugeBand[23] = '\x7f';
    // Headers stay readable in these. For "scrambled" the first 32 bytes are kept, 20 of fixed
    // header and 3 sizes of 4 bytes, and just the packed data is overwritten.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"truncated", good.substr(0, good.size() - 3)},
        {"wrongSize", wrongSize},
        {"scrambled", good.substr(0, 32) + std::string(good.size() - 32, '\x5a')}};
    // These are found out before anything is read but the header.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"empty", ""}, {"png", "\x89PNG"}, {"hugeBand", hugeBand}, {"header", good.substr(0, 19)}};

    auto canvas = platform::makeMemoryCanvas({16, 16});
    Pictures pictures(folder.path());
    log.expectMissing();
    for (const auto& [name, bytes] : damaged) {
        write(name + ".png" + std::string(Bitmap::kBakedSuffix), bytes);
        const auto picture = pictures.get(name + ".png");
        // The header passes, so the damage can come to light only when the bands are unpacked.
        ASSERT_TRUE(picture->needsLoading()) << name;
        Picture::load({picture.get()}, *canvas);
        EXPECT_FALSE(picture->texture(1)) << name;
        // A failed load counts as done, so the picture is not tried again at each drawing.
        EXPECT_FALSE(picture->needsLoading()) << name;
        EXPECT_TRUE(log.contains("missing picture: " + name + ".png (unreadable)")) << name;
    }
    // These do not even count as existing, so no load is needed. "header" stops at 19 bytes, one
    // short of the fixed part.
    for (const auto& [name, bytes] : refused) {
        write(name + ".png" + std::string(Bitmap::kBakedSuffix), bytes);
        EXPECT_FALSE(pictures.get(name + ".png")->exists()) << name;
        EXPECT_TRUE(log.contains("missing picture: " + name + ".png")) << name;
    }
}

// Reads real art from the assets folder instead of files made here, and so depends on both
// pictures being there.
TEST(BakedArt, OpensWithItsDeclaredSizeAndCover) {
    const auto folder = files::assetsFolder() / "image";
    const auto loaded = Bitmap::loadAll({folder / "world/bg.jpg", folder / "button/okButton.png"});
    ASSERT_TRUE(loaded[0] && loaded[1]);
    EXPECT_EQ((PixelSize{loaded[0]->width, loaded[0]->height}),
              Bitmap::measure(folder / "world/bg.jpg")->size);
    EXPECT_TRUE(Bitmap::measure(folder / "world/bg.jpg")->opaque);
    EXPECT_TRUE(loaded[0]->opaque);
    EXPECT_FALSE(loaded[1]->opaque);
    // The top byte is the alpha, so the corner of the button is fully transparent.
    EXPECT_EQ(loaded[1]->at(0, 0) >> 24, 0U);
}

}  // namespace
}  // namespace kingdoms
