#pragma once

#include <optional>
#include <string>

#include "engine/Group.h"
#include "ui/widgets/Callback.h"
#include "ui/widgets/Press.h"

namespace kingdoms {

struct SliderEvent {
    /// `Set` comes from setValue(), and once while the slider is built.
    enum class Kind { Set, Press, Moved, Release };

    /// With its fraction.
    double value = 0;
    int id = 0;
    Kind phase = Kind::Set;
};

struct SliderOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    std::string track;
    std::string thumbDefault;
    std::string thumbOver;
    /// Lowers the track and marks its start.
    bool isPointer = false;
    /// Fills the track up to the thumb.
    bool color = false;
    Units minValue = 0;
    Units maxValue = 100;
    std::optional<Units> value;
    /// Only kept for the caller: the slider's values have fractions.
    bool isInteger = false;
    bool isVertical = false;
    int id = 0;
    std::string name;
    Callback<TouchEvent> onPress;
    Callback<TouchEvent> onRelease;
    /// Replaces both of the above, and hears every change of value.
    Callback<SliderEvent> onEvent;
};

/// A thumb that is dragged along a track. Its origin is the track's top-left corner.
class Slider : public Group {
public:
    static constexpr double thumbMin = 5;

    Slider(Stage& stage, const SliderOptions& options);

    double value() const { return value_; }
    bool isInteger() const { return options_.isInteger; }
    double thumbMax() const { return thumbMax_; }
    double thumbPosition() const { return along(thumb_->position()); }

    void setValue(double value);
    void setEnabled(bool enabled);
    void slliderThumbMoveTo(double position);

private:
    double along(Point point) const { return options_.isVertical ? point.y : point.x; }
    double range() const { return std::max(0.0, options_.maxValue - options_.minValue); }
    void placeThumb(double position);
    void showPressed(bool pressed);
    bool newSliderHandler(TouchEvent event);
    bool fire(SliderEvent::Kind kind, const Callback<TouchEvent>& callback, const TouchEvent& event);

    SliderOptions options_;
    Image* fill_ = nullptr;
    Group* thumb_;
    Image* thumbDefault_;
    Image* thumbOver_;
    double thumbMax_;
    double value_;
    /// From the finger to the thumb's edge, while it is dragged.
    double grip_ = 0;
    Press press_{*this, {.move = MoveRule::Anywhere}};
    bool enabled_ = true;
};

}  // namespace kingdoms
