#pragma once

#include <array>
#include <string>

#include "ui/widgets/Callback.h"
#include "ui/widgets/DragContainer.h"

namespace kingdoms {

enum class Axis { Horizontal, Vertical };

struct ScrollEvent {
    enum class Direction { Up, Down };

    Axis targetType = Axis::Vertical;
    /// How far the content is scrolled, and how far it can be.
    double value = 0;
    double maxValue = 0;
    Direction direction = Direction::Down;

    bool isAtEnd() const { return value == maxValue; }
};

struct ScrollerOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    Units width;
    Units height;
    /// Moved into the scroller.
    Group* content = nullptr;
    std::string name;
    Callback<ScrollEvent> scrollerChange;
};

/// A masked viewport with thin scroll bars. Content that fits is neither masked nor scrolled.
class Scroller : public DragContainer {
public:
    Scroller(Stage& stage, const ScrollerOptions& options);

    /// Call after the content has changed its size.
    void refreshScrollLimit();
    /// From (0, 0) to the furthest that the content scrolls.
    Rect getScrollLimit() const { return {0, 0, -minXlimit(), -minYlimit()}; }
    /// Jumps to an offset, even one beyond the limits.
    void scroll(Axis axis, double value);
    /// Null along an axis that fits.
    Node* vScroller() const { return vScroller_; }
    Node* hScroller() const { return hScroller_; }

    void cleanUp() override;

private:
    void addScrollBar();
    void moveScrollBar();
    /// Where the bars mark the content standing at `position`.
    void placeBars(Point position);
    void fadeBar(Axis axis, double alpha);

    void onDragBegan() override;
    void onMoved() override { moveScrollBar(); }
    void onCoasted(Point velocity) override;

    Size viewport_;
    Callback<ScrollEvent> scrollerChange_;
    Group* bars_;
    Weak<Node> vScroller_;
    Weak<Node> hScroller_;
    /// The offset at the last move, beyond the end too.
    double reported_ = 0;
    /// Of the vertical bar and of the horizontal one.
    std::array<Job, 2> fades_;
    /// The axes whose bar has gone out since the last press.
    struct {
        bool vertical = false;
        bool horizontal = false;
    } settled_;
};

}  // namespace kingdoms
