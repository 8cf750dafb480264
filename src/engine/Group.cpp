#include "engine/Group.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Painter.h"
#include "engine/Stage.h"

namespace kingdoms {
namespace {

template <class T>
T* placed(T* image, const Placement& placement) {
    if (placement.width > 0 || placement.height > 0) {
        image->setSize({placement.width > 0 ? double{placement.width} : image->width(),
                        placement.height > 0 ? double{placement.height} : image->height()});
    }
    image->place(placement.point, placement.x, placement.y);
    return image;
}

}  // namespace

Group* Group::addGroup(double x, double y) {
    auto* group = add<Group>();
    group->setPosition(x, y);
    return group;
}

Image* Group::addImage(std::string_view path, const Placement& placement) {
    return placed(add<Image>(stage().pictures().get(path)), placement);
}

Sprite* Group::addSprite(std::shared_ptr<const Sheet> sheet, const Placement& placement) {
    return placed(add<Sprite>(std::move(sheet)), placement);
}

Shape* Group::addRect(const Rect& rect, const ShapeStyle& style) {
    auto* shape = add<Shape>(rect.size(), style);
    shape->place(Anchor::TopLeft, rect.x, rect.y);
    return shape;
}

Shape* Group::addLine(Point from, Point to, Color color, double thickness) {
    const Point span = to - from;
    auto* line = add<Shape>(Size{std::hypot(span.x, span.y), thickness}, ShapeStyle{.fill = color});
    line->place(Anchor::CenterLeft, from.x, from.y);
    line->setRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi);
    return line;
}

Text* Group::addText(std::string text, Point topLeft, const TextStyle& style) {
    auto* node = add<Text>(std::move(text), style);
    node->place(Anchor::TopLeft, topLeft.x, topLeft.y);
    return node;
}

void Group::insert(Node* node, std::optional<int> index) {
    if (!node || !node->isAlive() || !node->parent_) return;
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == node) return;
    }
    adopt(node->parent_->release(node), index);
}

void Group::adopt(std::unique_ptr<Node> node, std::optional<int> index) {
    Node* adopted = node.get();
    adopted->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index.value_or(childCount()), 0, childCount()),
                     std::move(node));
    if (!isAlive()) adopted->retireTree();
    invalidate();
}

std::unique_ptr<Node> Group::release(Node* node) {
    const auto slot = std::ranges::find(children_, node, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*slot);
    children_.erase(slot);
    released->parent_ = nullptr;
    invalidate();
    return released;
}

Node* Group::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

std::vector<Node*> Group::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& node : children_) nodes.push_back(node.get());
    return nodes;
}

void Group::removeChildren() {
    for (Node* node : children()) node->removeSelf();
}

void Group::setMask(std::optional<Rect> mask) {
    mask_ = mask;
    invalidate();
}

Rect Group::localBounds() const {
    std::optional<Rect> bounds;
    for (const auto& node : children_) {
        const Rect extent = node->boundsInParent();
        if (extent.size() != Size{}) bounds = bounds ? bounds->united(extent) : extent;
    }
    return bounds.value_or(Rect{});
}

void Group::paint(Painter& painter) {
    if (mask_) painter.clipTo(*mask_);
    for (const auto& node : children_) painter.drawChild(*node);
}

}  // namespace kingdoms
