/*
 * Draws text from a cached texture. Changes of text, style or colour all pass through setStyle(),
 * which drops the measured layout and marks the texture out of date; shaped() and paint() make
 * them anew when next needed.
 */
#include "engine/Text.h"

#include <cmath>

#include "engine/Painter.h"
#include "engine/Stage.h"

namespace kingdoms {

Text::Text(Stage& stage, std::string text, const TextStyle& style)
    : Node(stage), text_(std::move(text)), style_(style) {}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    setStyle(style_);
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    shaped_.reset();
    textureScale_ = 0;
    invalidate();
}

void Text::shrinkToWidth(double widest) {
    const double natural = shaped().size.width;
    // The natural width ignores the current scale, so repeated calls agree: 200 wide with a limit
    // of 150 gives 0.75.
    if (natural > widest) setScale(widest / natural);
}

void Text::setColor(Color color) {
    if (color == style_.color) return;
    style_.color = color;
    setStyle(style_);
}

const platform::ShapedText& Text::shaped() const {
    if (!shaped_) shaped_ = stage().platform().text->shape(text_, style_);
    return *shaped_;
}

void Text::paint(Painter& painter) {
    if (text_.empty() || !painter.sees(localBounds().inflated(style_.size))) return;

    constexpr double kSameScale = 1e-4;
    const double scale = painter.scale();
    // A scale of 0 marks a stale texture and so differs from any real scale.
    if (std::abs(scale - textureScale_) > kSameScale) {
        const platform::RenderedText rendered = stage().platform().text->render(text_, style_, scale);
        texture_ = painter.canvas().upload(rendered.bitmap);
        textureSize_ = {rendered.bitmap.width, rendered.bitmap.height};
        margin_ = rendered.margin;
        textureScale_ = scale;
    }
    if (!texture_) return;
    // Bitmap and margin are in pixels. At scale 2, a margin of 4 starts the picture 2 units
    // outside the text's origin.
    painter.draw(
        texture_, {0, 0, textureSize_.width, textureSize_.height},
        {-margin_ / scale, -margin_ / scale, textureSize_.width / scale, textureSize_.height / scale});
}

}  // namespace kingdoms
