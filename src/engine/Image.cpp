#include "engine/Image.h"

#include <cmath>

#include "engine/Painter.h"

namespace kingdoms {

Image::Image(Stage& stage, std::shared_ptr<Picture> picture)
    : Node(stage), picture_(std::move(picture)), source_({}, picture_->size()) {}

void Image::setSource(const Rect& source) {
    source_ = source.intersected({{}, picture_->size()});
    invalidate();
}

void Image::setSize(Size size) {
    size_ = {std::max(0.0, size.width), std::max(0.0, size.height)};
    invalidate();
}

void Image::paint(Painter& painter) {
    if (source_.isEmpty() || !painter.sees(localBounds())) return;
    if (picture_->needsLoading()) return painter.askFor(*picture_);
    const auto& texture = picture_->texture(painter.frame());
    if (!texture) return;

    const auto pixel = [](double units) {
        return static_cast<int>(std::lround(units * Picture::kPixelsPerUnit));
    };
    const int left = pixel(source_.x);
    const int top = pixel(source_.y);
    painter.draw(texture, {left, top, pixel(source_.right()) - left, pixel(source_.bottom()) - top},
                 localBounds());
}

}  // namespace kingdoms
