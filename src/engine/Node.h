#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Owner.h"
#include "base/geometry.h"
#include "engine/Scheduler.h"
#include "engine/Transform.h"
#include "platform/Window.h"

namespace kingdoms {

class Group;
class Node;
class Painter;
class Stage;

/// Which point of a node its x and y place; scaling and rotation pivot on it.
enum class Anchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct TouchEvent {
    Phase phase = Phase::Began;
    int id = 0;
    /// Where the finger is, and where it came down, in content coordinates.
    Point point;
    Point start;
    Millis time = 0;
    /// The node whose handler is being called.
    Node* target = nullptr;
};

/// Returns true to consume the event, false to let it pass on to what lies beneath.
using TouchHandler = std::function<bool(const TouchEvent&)>;

enum class Easing { Linear, OutQuad, InOutQuad, InExpo, OutExpo };

/// Where a tween takes a node. It starts from the values that the node has once the delay is over.
struct Tween {
    Millis time = 500;
    Millis delay = 0;
    std::optional<Units> x;
    std::optional<Units> y;
    std::optional<double> alpha;
    std::optional<Units> height;
    std::optional<double> scale;
    Easing easing = Easing::Linear;
    Action onComplete;
};

/// An object of the display tree, owned by its parent.
///
/// removeSelf() takes effect at once: the node and all below it are no longer drawn, touched or
/// called back, and Weak handles on them turn null. Their memory lasts to the end of the frame, so
/// a handler may remove its own node. Keep a plain pointer only to a node that lives as long as the
/// keeper does; otherwise keep a Weak one.
class Node : public Owner {
public:
    explicit Node(Stage& stage) : stage_(stage) {}

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    /// False once this node or an ancestor was removed.
    bool isDisplayed() const { return isAlive(); }
    void removeSelf();
    void toFront();
    void toBack();

    /// What a test finds the node by when it has no caption.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The position of the reference point within the parent.
    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void translate(double dx, double dy) { setPosition(x() + dx, y() + dy); }
    /// Moves nothing: x and y change to those of the new point. A group, whose reference point is
    /// its origin until this is called, takes the point from its bounds of this moment.
    void setReferencePoint(Anchor anchor);
    /// Sets the reference point and puts it at (x, y).
    void place(Anchor anchor, double x, double y);

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    /// A negative factor mirrors.
    void setScale(double scaleX, double scaleY);
    void setScale(double scale) { setScale(scale, scale); }
    double rotation() const { return rotation_; }
    /// Degrees, clockwise.
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    /// 0 to 1. A transparent node still takes touches; an invisible one does not.
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Displayed, and visible along with all its ancestors.
    bool isShown() const;

    /// The extent in the node's own coordinates: from (0, 0) to its size for a picture, shape or
    /// text; the union of the children, invisible ones included, for a group.
    virtual Rect localBounds() const = 0;
    /// Before scaling.
    double width() const { return localBounds().width; }
    double height() const { return localBounds().height; }
    /// Stretches the node about its reference point.
    virtual void setSize(Size size);
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }
    /// The extent on screen, in content coordinates.
    Rect contentBounds() const { return toContent().map(localBounds()); }
    /// The extent in the parent's coordinates.
    Rect boundsInParent() const { return toParent().map(localBounds()); }
    Point localToContent(Point point) const { return toContent().map(point); }
    Point contentToLocal(Point point) const { return toContent().inverse().map(point); }
    Transform toParent() const;
    Transform toContent() const;

    /// Replaces the touch handler; an empty one removes it. A group's handler hears the touches on
    /// its children that they leave unconsumed.
    void onTouch(TouchHandler handler);
    /// The same for taps: a separate event, sent after a touch that ended where it began.
    void onTap(TouchHandler handler);
    /// Consumes every touch and tap that lands on this node.
    void swallowTouches();
    bool hasTouchHandlers() const { return touchHandler_ || tapHandler_; }
    /// False takes the node and its children out of hit testing.
    void setHitTestable(bool testable) { hitTestable_ = testable; }
    /// From the next event on, this touch comes here first, wherever the finger is.
    void takeFocus(int touchId);
    /// Does nothing unless this node holds the focus of that touch.
    void releaseFocus(int touchId);

    // Work that ends when the node is removed.
    Job after(Millis delay, Action action);
    Job every(Millis period, Action action, int times = Scheduler::kEndless);
    Job everyFrame(std::function<bool(Millis now)> step);
    Job tween(Tween tween);

    /// This node as a group, if it is one.
    virtual Group* asGroup() { return nullptr; }

protected:
    /// Called once, right after the node or an ancestor was removed.
    virtual void onRemoved() {}
    /// Draws the node in its own coordinates.
    virtual void paint(Painter& painter) = 0;
    /// The reference point in the node's own coordinates.
    virtual Point pivot() const { return anchorPoint(anchor_); }
    virtual void setAnchor(Anchor anchor) { anchor_ = anchor; }
    Point anchorPoint(Anchor anchor) const;
    /// Asks for a new frame after a change of looks.
    void invalidate() const;

private:
    friend class Group;
    friend class Painter;
    friend class TouchRouter;

    void retireTree();

    Stage& stage_;
    Group* parent_ = nullptr;
    std::string name_;
    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    Anchor anchor_ = Anchor::Center;
    bool visible_ = true;
    bool hitTestable_ = true;
    // Shared, so that a handler that replaces itself stays in memory until it returns.
    std::shared_ptr<const TouchHandler> touchHandler_;
    std::shared_ptr<const TouchHandler> tapHandler_;
};

/// Removes the node unless the pointer, or Weak handle, is null.
inline void removeNode(Node* node) {
    if (node) node->removeSelf();
}

}  // namespace kingdoms
