/*
 * Turns touches on a widget into looks and callbacks. The base class passes each touch that its
 * handler accepts to the press tracker, and the resulting step picks the look and decides whether
 * a callback runs. The derived kinds supply pictures and a show() that maps a look to them. Their
 * constructors build the pictures first and call finishFace() last, because that call adds the
 * caption on top and runs the first show().
 */
#include "ui/widgets/Button.h"

#include "ui/LibUI.h"

namespace kingdoms {
namespace {

constexpr Size kDefaultSize{90, 36};
constexpr double kDisabledCaptionAlpha = 0.5;

struct NineSliceArt {
    std::string prefix;
    std::string disabled = "image/button/button_disabled.png";
    Cuts cuts{16, 74, 4, 32};
};

// Red leaves the switch and shares the last return. Red, Blue and Green give only a prefix, so the
// disabled picture and the cuts keep their defaults; BlueSmall replaces all three.
NineSliceArt artOf(ButtonColor color) {
    switch (color) {
        case ButtonColor::Red: break;
        case ButtonColor::Blue: return {"image/button/blue"};
        case ButtonColor::Green: return {"image/button/green"};
        case ButtonColor::BlueSmall:
            return {"image/button/blueSmall", "image/button/blueSmallButton_disabled.png", {22, 23, 17, 18}};
    }
    return {"image/button/red"};
}

}  // namespace

Button::Button(Stage& stage, LibUI& libUI, const ButtonOptions& options, MoveOrigin origin)
    : Group(stage),
      tip(options.tip),
      libUI_(libUI),
      captionOptions_{.text = options.text,
                      .size = options.size,
                      .font = options.font,
                      .textColor = options.textColor,
                      .shadowColor = options.shadowColor},
      captionOffset_(options.offset),
      id_(options.id),
      onPress_(options.onPress),
      onRelease_(options.onRelease),
      onEvent_(options.onEvent),
      press_(*this, {.origin = origin, .cancelKeepsTip = true, .tips = true}) {
    listen();
}

void Button::finishFace(Size face, Anchor captionPoint) {
    captionOptions_.bounds = {{}, face};
    captionPoint_ = captionPoint;
    // The text is moved out of the options, so a Label that setText() builds, now or later, starts
    // empty and receives its text once.
    setText(std::exchange(captionOptions_.text, {}));
    show(Look::Normal);
}

void Button::setText(const Value& text) {
    if (!text.isTruthy()) return removeNode(std::exchange(caption_, {}));
    Label* caption = caption_ ? caption_.get() : add<Label>(captionOptions_);
    caption_ = caption;
    caption->setText(text);
    // The label's extent follows its drawn text, so a new text has to be placed again to stay on
    // the caption point.
    caption->place(captionPoint_, 0, captionOffset_);
}

void Button::setEnabled(bool enabled) {
    // Without this return, a repeated call would abandon a press that is still going on.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    press_.abandon();
    show(enabled ? Look::Normal : Look::Disabled);
    listen();
}

void Button::listen() {
    onTouch(enabled_ ? [this](const TouchEvent& event) { return buttonHandler(event); } : TouchHandler());
}

bool Button::buttonHandler(const TouchEvent& event) {
    // Touches soon after a click are swallowed before the press tracker sees them: after a click
    // at 1000, an event at 1099 stops here and one at 1100 goes on.
    if (lastClickTime_ && event.time - *lastClickTime_ < Conventions::CLICK_INTERVEL) return true;

    switch (press_.follow(event, tip)) {
        case Press::Step::Ignored: return false;
        case Press::Step::Began:
            libUI_.playClick();
            show(Look::Pressed);
            return fire(ButtonEvent::Kind::Press, onPress_, event);
        // A finger that slides off the face gets its own look: SimpleButton shows its normal
        // picture for it, while the other two kinds stay pressed.
        case Press::Step::Held: show(press_.isInside(event) ? Look::Pressed : Look::PressedOutside); break;
        case Press::Step::GivenUp: show(Look::Normal); break;
        case Press::Step::Cancelled: endPress(); break;
        case Press::Step::Released:
            // The look is reset before the callback runs; the other way round, a callback that
            // disables the button would have its disabled look overwritten.
            endPress();
            // A release outside the face is consumed, but it calls nothing and starts no click
            // interval.
            if (!press_.isInside(event)) break;
            lastClickTime_ = event.time;
            return fire(ButtonEvent::Kind::Release, onRelease_, event);
    }
    return true;
}

bool Button::fire(ButtonEvent::Kind kind, const Callback<TouchEvent>& callback, const TouchEvent& event) {
    if (onEvent_) return onEvent_({id_, kind});
    // A button without a callback consumes the touch; one whose callback returns nothing lets it
    // pass on.
    return !callback || callback(event);
}

void Button::endPress() {
    show(Look::Normal);
    if (libUI_.lastFocusObject) stage().bus().dispatch(Conventions::kScrollerTouchEnd);
}

SimpleButton::SimpleButton(Stage& stage, LibUI& libUI, const ButtonOptions& options)
    : Button(stage, libUI, options, MoveOrigin::OwnPosition),
      normal_(addImage(options.default_)),
      over_(addImage(options.over.empty() ? options.default_ : options.over)),
      disabled_(options.disabled.empty() ? nullptr : addImage(options.disabled)) {
    finishFace(normal_->localBounds().size(), Anchor::TopCenter);
}

void SimpleButton::show(Look look) {
    // Without a disabled picture the normal one stays visible, and only the half-transparent
    // caption shows the state.
    const bool greyed = look == Look::Disabled && disabled_;
    normal_->setVisible(look != Look::Pressed && !greyed);
    over_->setVisible(look == Look::Pressed);
    if (disabled_) disabled_->setVisible(greyed);
    if (text()) text()->setAlpha(look == Look::Disabled ? kDisabledCaptionAlpha : 1);
}

ImageButton::ImageButton(Stage& stage, LibUI& libUI, const ButtonOptions& options)
    : Button(stage, libUI, options),
      face_(addSprite(
          libUI.createSpriteSet(options.imgPath, options.coloumCount, options.rowCount, options.totalFrame))),
      defaultFrame_(options.defaultFrame),
      overFrame_(options.overFrame),
      disabledFrame_(options.disabledFrame) {
    finishFace(face_->localBounds().size());
}

void ImageButton::setFrames(int defaultFrame, int overFrame, int disabledFrame) {
    defaultFrame_ = defaultFrame;
    overFrame_ = overFrame;
    disabledFrame_ = disabledFrame;
    // Showing the stored look again makes the new cells appear at once, even on a pressed or
    // disabled button.
    show(look_);
}

void ImageButton::show(Look look) {
    look_ = look;
    // PressedOutside shares the pressed cell. With frames 1, 2 and 2 on a sheet of one cell, a
    // press asks for 2 and the check below returns to 1.
    const int frame = look == Look::Normal     ? defaultFrame_
                      : look == Look::Disabled ? disabledFrame_
                                               : overFrame_;
    // A sheet too short for a pressed or disabled cell keeps the normal one.
    face_->setCurrentFrame(frame <= face_->frameCount() ? frame : defaultFrame_);
}

NineSliceButton::NineSliceButton(Stage& stage, LibUI& libUI, const ButtonOptions& options)
    : Button(stage, libUI, options) {
    // Each side falls back on its own: a width of 120 alone gives a face of 120 by 36.
    const Size size{options.width.value_or(kDefaultSize.width), options.height.value_or(kDefaultSize.height)};
    const NineSliceArt art = artOf(options.buttonColor);
    const auto addFace = [&](const std::string& path) {
        Node* face = add<NineSlice>(path, size, art.cuts);
        face->place(Anchor::Center, 0, 0);
        return face;
    };
    normal_ = addFace(art.prefix + "Button_up.png");
    pressed_ = addFace(art.prefix + "Button_down.png");
    disabled_ = addFace(art.disabled);
    finishFace(size);
}

void NineSliceButton::show(Look look) {
    normal_->setVisible(look == Look::Normal);
    pressed_->setVisible(look == Look::Pressed || look == Look::PressedOutside);
    disabled_->setVisible(look == Look::Disabled);
}

}  // namespace kingdoms
