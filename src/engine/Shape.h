#pragma once

#include "base/Color.h"
#include "engine/Node.h"

namespace kingdoms {

struct ShapeStyle {
    Color fill = kTransparent;
    Color stroke = kTransparent;
    /// Centred on the edge.
    Units strokeWidth = 0;
    Units cornerRadius = 0;
};

/// A filled, stroked or rounded rectangle. It takes touches however transparent it is.
class Shape : public Node {
public:
    Shape(Stage& stage, Size size, const ShapeStyle& style);

    const ShapeStyle& style() const { return style_; }
    void setFill(Color fill);

    Rect localBounds() const override { return {{}, size_}; }
    void setSize(Size size) override;

protected:
    void paint(Painter& painter) override;

private:
    Size size_;
    ShapeStyle style_;
    std::shared_ptr<platform::Texture> rounded_;
    double roundedScale_ = 0;
};

}  // namespace kingdoms
