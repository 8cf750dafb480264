#pragma once

#include "engine/Node.h"
#include "platform/TextShaper.h"

namespace kingdoms {

/// A line or a wrapping box of text. It is drawn at the resolution it ends up with on screen, so it
/// is sharp at every scale and never needs to be made large and shrunk.
class Text : public Node {
public:
    Text(Stage& stage, std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(std::string text);
    void setStyle(const TextStyle& style);
    void setColor(Color color);
    /// Scales a text that is too wide down, about its anchor.
    void shrinkToWidth(double widest);

    /// The lines as they were broken.
    const std::vector<std::string>& lines() const { return shaped().lines; }
    Rect localBounds() const override { return {{}, shaped().size}; }

protected:
    void paint(Painter& painter) override;

private:
    const platform::ShapedText& shaped() const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<platform::ShapedText> shaped_;
    std::shared_ptr<platform::Texture> texture_;
    platform::PixelSize textureSize_;
    int margin_ = 0;
    /// The scale that the texture was made for; 0 when it is out of date.
    double textureScale_ = 0;
};

}  // namespace kingdoms
