#pragma once

#include <vector>

#include "engine/Transform.h"
#include "platform/Canvas.h"

namespace kingdoms {

class Node;
class Picture;

/// Turns one node, drawn in its own coordinates, into the draw calls of a frame.
class Painter {
public:
    Painter(platform::Canvas& canvas, std::vector<platform::DrawCall>& calls, std::vector<Picture*>& unloaded,
            const Transform& toPixels, std::int64_t frame);

    platform::Canvas& canvas() const { return canvas_; }
    std::int64_t frame() const { return frame_; }
    /// Pixels per unit of the node.
    double scale() const;
    /// Whether any of the area would show.
    bool sees(const Rect& area) const;

    /// Leaves the frame incomplete: it is painted again once the picture is loaded.
    void askFor(Picture& picture) const { unloaded_.push_back(&picture); }
    void drawChild(Node& node) const;
    void clipTo(const Rect& area);
    void fill(const Rect& area, Color color) const { draw(nullptr, {}, area, color); }
    void draw(const std::shared_ptr<platform::Texture>& texture, const platform::PixelRect& source,
              const Rect& area, Color tint = kWhite) const;

private:
    platform::Canvas& canvas_;
    std::vector<platform::DrawCall>& calls_;
    std::vector<Picture*>& unloaded_;
    std::int64_t frame_;
    Transform toPixels_;
    Rect clip_;
    double alpha_ = 1;
};

}  // namespace kingdoms
