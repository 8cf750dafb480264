#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/Canvas.h"

namespace kingdoms {

/// A picture file. It is measured when opened and decoded only when first drawn.
class Picture {
public:
    /// Pictures are stored at twice their size in content units.
    static constexpr double kPixelsPerUnit = 2;

    Picture(std::string path, std::filesystem::path file);

    const std::string& path() const { return path_; }
    /// In content units; 0 by 0 when the file is missing or unreadable.
    Size size() const { return {file_.size.width / kPixelsPerUnit, file_.size.height / kPixelsPerUnit}; }
    bool exists() const { return file_.size.width > 0; }
    /// Whether it has to be loaded before it can be drawn.
    bool needsLoading() const { return exists() && !texture_ && !corrupt_; }
    /// Null when there is nothing to draw.
    const std::shared_ptr<platform::Texture>& texture(std::int64_t frame);

    /// Loads them together, which is faster than one by one. A picture may be listed more than once.
    static void load(std::vector<Picture*> pictures, platform::Canvas& canvas);

private:
    friend class Pictures;

    std::size_t bytes() const { return sizeof(std::uint32_t) * file_.size.width * file_.size.height; }

    std::string path_;
    std::filesystem::path name_;
    platform::PictureFile file_;
    std::shared_ptr<platform::Texture> texture_;
    std::int64_t lastDrawn_ = 0;
    bool corrupt_ = false;
};

/// A picture cut into frames, which are numbered from 1.
struct Sheet {
    std::shared_ptr<Picture> picture;
    /// In content units.
    std::vector<Rect> frames;

    /// Equal cells, left to right and then top to bottom; all of them unless `count` is given.
    static std::shared_ptr<Sheet> grid(std::shared_ptr<Picture> picture, int columns, int rows,
                                       int count = 0);
};

/// The shipped pictures by path ("image/city/bg.jpg"), each opened once.
class Pictures {
public:
    explicit Pictures(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Never null. A picture that is missing, or whose path leaves the folder, is logged and empty.
    std::shared_ptr<Picture> get(std::string_view path);
    /// Whether there is such a picture; nothing is logged.
    bool exists(std::string_view path) const;
    /// Lets go of textures not drawn in `frame`, longest unused first, down to `spareBytes` of them.
    void trim(std::int64_t frame, std::size_t spareBytes);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures_;
};

}  // namespace kingdoms
