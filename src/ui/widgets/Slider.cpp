/*
 * Turns a finger on the track into a thumb position, and that into a value between minValue and
 * maxValue. The touch handler passes events to press_, moves the thumb through
 * slliderThumbMoveTo() and reports through fire(), while setValue() goes the other way, from value
 * to position. Positions run along x or y, which along() and placeThumb() choose from isVertical.
 * The constructor has to add the images before it works out thumbMax_, which both conversions
 * need.
 */
#include "ui/widgets/Slider.h"

namespace kingdoms {
namespace {

constexpr double kPointerTrackY = 15;
constexpr double kEmptyFill = 0.0001;
constexpr double kStuckFill = 0.01;
/// Below this range there is nothing to choose.
constexpr double kSmallestRange = 0.5;

}  // namespace

Slider::Slider(Stage& stage, const SliderOptions& options)
    : Group(stage), options_(options), value_(options.minValue) {
    const Image* track =
        addImage(options.track, {.y = options.isPointer ? kPointerTrackY : 0, .point = Anchor::TopLeft});
    if (options.color) {
        fill_ = addImage("image/treasure/color2.png", {.x = 32, .y = 19, .point = Anchor::TopLeft});
        fill_->setScale(kEmptyFill, 1);
    }
    if (options.isPointer)
        addImage("image/treasure/shuhang.png", {.x = 31, .y = 19, .point = Anchor::TopLeft});

    thumb_ = addGroup();
    thumbDefault_ = thumb_->addImage(options.thumbDefault, {.point = Anchor::TopLeft});
    thumbOver_ = thumb_->addImage(options.thumbOver, {.point = Anchor::TopLeft});
    showPressed(false);

    const Point room{track->width() - thumbDefault_->width(), track->height() - thumbDefault_->height()};
    thumb_->setPosition(room * 0.5);
    // Never below thumbMin, so that std::clamp() in slliderThumbMoveTo() gets ordered bounds even
    // when the thumb is as long as the track. A track of 100 and a thumb of 20 give 80 - 5 = 75.
    thumbMax_ = std::max(thumbMin, along(room) - thumbMin);
    onTouch([this](const TouchEvent& event) { return enabled_ && newSliderHandler(event); });
}

void Slider::setValue(double value) {
    // The outer max wins, so a maxValue below minValue gives minValue, where std::clamp() would be
    // undefined.
    value_ = std::max<double>(options_.minValue, std::min<double>(value, options_.maxValue));
    placeThumb(range() > 0 ? (value_ - options_.minValue) / range() * thumbMax_ : 0);
    options_.onEvent({.value = value_, .id = options_.id});
}

void Slider::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The look stays as it is: a thumb pressed at that moment stays pressed.
    if (!enabled) press_.abandon();
}

void Slider::slliderThumbMoveTo(double position) {
    position = std::clamp(position, thumbMin, thumbMax_);
    const bool stuck = range() < kSmallestRange;
    placeThumb(stuck && !options_.isVertical ? 0 : position);
    if (fill_) fill_->setScale(stuck ? kStuckFill : position / thumbMax_, 1);

    // With thumbMax_ at 75 the travel is 70, so position 40 in a range of 0 to 100 gives 35 / 70 *
    // 100 = 50. Without any travel the value is minValue.
    const double travel = thumbMax_ - thumbMin;
    value_ = options_.minValue + (travel > 0 ? (position - thumbMin) / travel * range() : 0);
}

void Slider::placeThumb(double position) {
    if (options_.isVertical) {
        thumb_->setY(position);
    } else {
        thumb_->setX(position);
    }
}

void Slider::showPressed(bool pressed) {
    thumbDefault_->setVisible(!pressed);
    thumbOver_->setVisible(pressed);
}

bool Slider::newSliderHandler(TouchEvent event) {
    const Press::Step step = press_.follow(event);
    showPressed(press_.isFocus());
    if (step == Press::Step::Ignored || step == Press::Step::GivenUp) return true;
    event.point = contentToLocal(event.point);
    const double finger = along(event.point);

    if (step == Press::Step::Began) {
        const double half = along({thumbDefault_->width(), thumbDefault_->height()}) / 2;
        slliderThumbMoveTo(options_.isVertical ? finger + half : finger - half);
        // Measured after the clamp, so the thumb doesn't jump on the next move. With a thumb 20
        // wide, a press at 2 puts it at 5 with a grip of 3, and a move to 12 then puts it at 15.
        grip_ = thumbPosition() - finger;
        return fire(SliderEvent::Kind::Press, options_.onPress, event);
    }

    const double oldValue = value_;
    slliderThumbMoveTo(finger + grip_);
    if (step == Press::Step::Released) return fire(SliderEvent::Kind::Release, options_.onRelease, event);
    // A held finger that leaves the value as it was, such as one beyond the end of the track, is
    // not reported. The empty callback means that only onEvent hears of moves.
    if (step == Press::Step::Held && value_ != oldValue) return fire(SliderEvent::Kind::Moved, {}, event);
    return true;
}

bool Slider::fire(SliderEvent::Kind kind, const Callback<TouchEvent>& callback, const TouchEvent& event) {
    if (options_.onEvent) return options_.onEvent({value_, options_.id, kind});
    return !callback || callback(event);
}

}  // namespace kingdoms
