#pragma once

#include <optional>

#include "engine/Group.h"

namespace kingdoms {

/// What the scroller and the map viewport share: a box that follows the finger, coasts after the
/// release and springs back to its limits.
///
/// An invisible hit area lies over the content. It opens its drag without consuming the press, so a
/// widget beneath takes the press too, and the drag goes on here once that widget gives it up.
class DragContainer : public Group {
public:
    Group* content() const { return content_; }
    /// The group that moves; its coordinates are the content's.
    Group* contentBox() const { return contentBox_; }
    /// The lowest position that the box may take: 0 or negative.
    double minXlimit() const { return lowest_.x; }
    double minYlimit() const { return lowest_.y; }

    /// Ends the drag, and coasts if the finger was moving.
    void ScrollerContainerTouchEnd();
    /// Stops all movement and takes no more touches.
    virtual void cleanUp();

protected:
    /// How a drag moves the box: by each move of the finger, or from where the box stood at the last
    /// frame by the finger's latest move alone.
    enum class Follow { EveryMove, FromLastFrame };

    /// Takes `content` in; null stands for an empty group.
    DragContainer(Stage& stage, Group* content, double stopSpeed, Follow follow = Follow::EveryMove);

    /// The group between this one and the box, for a mask.
    Group* clip() const { return clip_; }
    Rect contentExtent() const { return content_ ? content_->boundsInParent() : Rect(); }
    /// Sets how far the box may move. Without any room to, there is no hit area.
    void setLimits(Point lowest, Point highest);
    Point clamped(Point position) const;
    void stopMoving();

    virtual void onDragBegan() {}
    virtual void onDragEnded() {}
    /// After each step of a drag or of the coasting.
    virtual void onMoved() {}
    /// After each frame of the coasting, with the speeds that it goes on with.
    virtual void onCoasted(Point /*velocity*/) {}
    virtual void onCoastingEnded() {}

private:
    struct Drag {
        int touchId = 0;
        Point start;
        Point finger;
    };

    void handleTouch(const TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void trackVelocity();
    bool coast(Millis elapsed);
    void coastAlong(bool across, Millis elapsed);

    Group* clip_;
    Group* contentBox_;
    Weak<Group> content_;
    Weak<Shape> hitArea_;
    double stopSpeed_;
    Follow follow_;
    Point lowest_;
    Point highest_;
    std::optional<Drag> drag_;
    /// In units a millisecond.
    Point velocity_;
    /// Where the box stood at the last frame of the drag, and when; 0 until the first frame.
    Point prev_;
    Millis preTime_ = 0;
    Job tracking_;
    Job coasting_;
    /// The bounce of each axis since the last press, if any.
    std::optional<Job> tweenH_;
    std::optional<Job> tweenV_;
};

}  // namespace kingdoms
