#pragma once

#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Shape.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace kingdoms {

/// Where a picture goes, and at what size; a width or height of 0 keeps the picture's own.
struct Placement {
    Units x;
    Units y;
    Anchor point = Anchor::Center;
    Units width;
    Units height;
};

/// An ordered list of nodes, drawn first to last. Widgets derive from it.
class Group : public Node {
public:
    using Node::Node;

    /// Makes a `T(stage, args...)` on top of this group.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto node = std::make_unique<T>(stage(), std::forward<Args>(args)...);
        T* added = node.get();
        adopt(std::move(node));
        return added;
    }

    Group* addGroup(double x = 0, double y = 0);
    /// A missing picture is logged and gives an image that draws nothing.
    Image* addImage(std::string_view path, const Placement& placement = {});
    Sprite* addSprite(std::shared_ptr<const Sheet> sheet, const Placement& placement = {});
    /// Its reference point is its top-left corner.
    Shape* addRect(const Rect& rect, const ShapeStyle& style);
    Shape* addLine(Point from, Point to, Color color, double thickness = 1);
    /// Its reference point is its top-left corner.
    Text* addText(std::string text, Point topLeft, const TextStyle& style = {});

    /// Moves a node here from its present parent, keeping its x and y. On top unless an index,
    /// counted from 0, is given.
    void insert(Node* node, std::optional<int> index = {});
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Counted from 0; null when there is none.
    Node* child(int index) const;
    /// A snapshot, safe to loop over while removing.
    std::vector<Node*> children() const;
    void removeChildren();

    /// Clips drawing and hit testing to a rectangle in the group's own coordinates.
    void setMask(std::optional<Rect> mask);
    const std::optional<Rect>& mask() const { return mask_; }

    Rect localBounds() const override;
    Group* asGroup() override { return this; }

protected:
    void paint(Painter& painter) override;
    Point pivot() const override { return pivot_; }
    void setAnchor(Anchor anchor) override { pivot_ = anchorPoint(anchor); }

private:
    friend class Node;
    friend class TouchRouter;

    void adopt(std::unique_ptr<Node> node, std::optional<int> index = {});
    std::unique_ptr<Node> release(Node* node);

    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Rect> mask_;
    Point pivot_;
};

}  // namespace kingdoms
