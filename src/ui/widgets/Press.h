#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace kingdoms {

/// Whether a move of exactly the shared threshold still keeps a press, or any move does.
enum class MoveRule { BelowThreshold, UpToThreshold, Anywhere };
/// What the move is measured from: where the finger came down, or the widget's own position in its
/// parent taken as a point of the widget (so that a widget away from its parent's origin, or a finger
/// away from that point, gives up at its first move).
enum class MoveOrigin { TouchDown, OwnPosition };

struct PressRules {
    MoveRule move = MoveRule::BelowThreshold;
    MoveOrigin origin = MoveOrigin::TouchDown;
    /// Whether a cancelled touch leaves the tip's timer and an open tip alone, as buttons do.
    bool cancelKeepsTip = false;
    /// Whether the widget follows the long-press tip rules: the end of its press, or giving it up,
    /// closes whatever tip is open.
    bool tips = false;
};

/// Follows one finger's press on a widget: holds the touch focus, gives up when the finger wanders,
/// and opens and closes the long-press tip.
class Press {
public:
    enum class Step { Ignored, Began, Held, GivenUp, Released, Cancelled };

    explicit Press(Node& widget, PressRules rules = {}) : widget_(widget), rules_(rules) {}
    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;

    /// What the event means for the press. An empty `tip` opens none.
    Step follow(const TouchEvent& event, std::string_view tip = {});
    /// Ends the press, if there is one, without any outcome, and closes its tip.
    void abandon();

    bool isFocus() const { return touchId_.has_value(); }
    /// Never for a widget that was hidden meanwhile.
    bool isInside(const TouchEvent& event) const;

private:
    void begin(const TouchEvent& event, std::string_view tip);
    void release();
    /// Stops this press's tip from opening and closes the one that it opened; at the end of a press,
    /// `ending`, a widget of the tip rules closes whatever tip is open.
    void closeTip(bool ending = false);
    void end();
    Point measured(Point point) const { return widget_.localToContent(point); }
    bool hasWandered(Point point) const;

    Node& widget_;
    PressRules rules_;
    std::optional<int> touchId_;
    Point down_;
    Point start_;
    Job tipTimer_;
    /// Whether this press may have a tip waiting or open.
    bool tipAsked_ = false;
};

}  // namespace kingdoms
