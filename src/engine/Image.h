#pragma once

#include "engine/Node.h"
#include "engine/Picture.h"

namespace kingdoms {

/// A picture, or a rectangle of one. Its reference point starts at its centre.
class Image : public Node {
public:
    Image(Stage& stage, std::shared_ptr<Picture> picture);

    const std::string& path() const { return picture_->path(); }
    /// Shows only this rectangle of the picture, in content units.
    void setSource(const Rect& source);

    Rect localBounds() const override { return {{}, size_.value_or(source_.size())}; }
    void setSize(Size size) override;

protected:
    void paint(Painter& painter) override;

private:
    std::shared_ptr<Picture> picture_;
    Rect source_;
    std::optional<Size> size_;
};

}  // namespace kingdoms
