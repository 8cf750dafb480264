/*
 * Measures picture files, decodes them in batches into textures, cuts them into frames and drops
 * textures that have gone unused. A picture has its size from construction on, but texture() stays
 * null until load() has run. texture() also stamps the frame number by which trim() later judges
 * what is unused. A trimmed picture needs loading again, and goes through load() as before.
 */
#include "engine/Picture.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"

namespace kingdoms {

Picture::Picture(std::string path, std::filesystem::path file)
    : path_(std::move(path)),
      name_(std::move(file)),
      file_(platform::Bitmap::measure(name_).value_or(platform::PictureFile{})) {
    // The size was measured from name_, which therefore has to stay declared before file_.
    if (!exists()) log::missing("picture", path_);
}

const std::shared_ptr<platform::Texture>& Picture::texture(std::int64_t frame) {
    lastDrawn_ = frame;
    return texture_;
}

void Picture::load(std::vector<Picture*> pictures, platform::Canvas& canvas) {
    if (pictures.empty()) return;
    // The largest first, so that the others are decoded meanwhile.
    std::ranges::sort(pictures, std::greater(),
                      [](Picture* picture) { return std::pair(picture->bytes(), picture); });
    // The pointer in the sort key puts repeats side by side even among pictures of equal size, and
    // unique() drops only neighbours.
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    std::vector<std::filesystem::path> paths;
    std::ranges::transform(pictures, std::back_inserter(paths), &Picture::name_);
    // Baked pictures are unpacked straight into their textures, which spares a copy of each.
    std::vector<platform::BlankTexture> blanks;
    std::vector<platform::PixelTarget> targets;
    // Each picture gets an entry, if only an empty one, so that one index fits pictures, paths,
    // blanks, targets and bitmaps alike.
    for (const Picture* picture : pictures) {
        const platform::PictureFile& file = picture->file_;
        blanks.push_back(file.isBaked ? canvas.makeBlank(file.size, file.opaque) : platform::BlankTexture{});
        targets.push_back({blanks.back().pixels, blanks.back().pitch});
    }

    std::vector<std::optional<platform::Bitmap>> bitmaps = platform::Bitmap::loadAll(paths, targets);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Picture& picture = *pictures[i];
        const std::optional<platform::Bitmap>& bitmap = bitmaps[i];
        if (blanks[i].texture) canvas.finish(blanks[i]);
        // A bitmap with pixels of its own still has to be uploaded. One without them was unpacked
        // into the blank, which becomes the texture.
        if (bitmap && !bitmap->pixels.empty()) {
            picture.texture_ = canvas.upload(*bitmap);
        } else if (bitmap) {
            picture.texture_ = std::move(blanks[i].texture);
        }
        // This mark makes needsLoading() false, so an unreadable file is not decoded again for
        // each frame.
        picture.corrupt_ = !picture.texture_;
        if (picture.corrupt_) log::missing("picture", picture.path_ + " (unreadable)");
    }
}

std::shared_ptr<Sheet> Sheet::grid(std::shared_ptr<Picture> picture, int columns, int rows, int count) {
    const Size whole = picture->size();
    auto sheet = std::make_shared<Sheet>(Sheet{std::move(picture), {}});
    // Without columns or rows the sheet has no frames, and the divisions below are never reached.
    if (columns <= 0 || rows <= 0) return sheet;

    const Size cell{whole.width / columns, whole.height / rows};
    const int frames = count > 0 ? std::min(count, columns * rows) : columns * rows;
    for (int i = 0; i < frames; ++i) {
        // With 4 columns, i = 5 gives row 1 and column 1, which is frame 6 to callers, who count
        // from 1.
        const int row = i / columns;
        sheet->frames.emplace_back(Point{i % columns * cell.width, row * cell.height}, cell);
    }
    return sheet;
}

std::shared_ptr<Picture> Pictures::get(std::string_view path) {
    if (const auto found = pictures_.find(path); found != pictures_.end()) return found->second;
    auto picture = std::make_shared<Picture>(std::string(path), files::inside(folder_, path).value_or(""));
    // Missing ones are not remembered: a server could name any number of them.
    if (picture->exists()) pictures_.emplace(path, picture);
    return picture;
}

bool Pictures::exists(std::string_view path) const {
    return pictures_.contains(path) || platform::Bitmap::measure(files::inside(folder_, path).value_or(""));
}

void Pictures::trim(std::int64_t frame, std::size_t spareBytes) {
    std::vector<Picture*> unused;
    for (const auto& [path, picture] : pictures_) {
        if (picture->texture_ && picture->lastDrawn_ != frame) unused.push_back(picture.get());
    }
    // The most recently drawn come first, so the spare bytes go to them.
    std::ranges::sort(unused, std::greater(), &Picture::lastDrawn_);

    std::size_t bytes = 0;
    for (Picture* picture : unused) {
        bytes += picture->bytes();
        // The sum keeps growing past the limit, so nothing older is kept once one texture is over
        // it. With 10 MB to spare, textures of 6, 3, 4 and 1 MB keep the first two.
        if (bytes > spareBytes) picture->texture_.reset();
    }
}

}  // namespace kingdoms
