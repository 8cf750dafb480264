#pragma once

#include <optional>
#include <string>

#include "ui/widgets/Label.h"
#include "ui/widgets/Press.h"

namespace kingdoms {

class LibUI;

enum class ButtonColor { Red, Blue, Green, BlueSmall };

struct ButtonEvent {
    enum class Kind { Press, Release };

    std::optional<int> id;
    Kind phase = Kind::Press;
};

/// The one record of all buttons. Each kind reads its own face keys and ignores the others.
struct ButtonOptions {
    Group* parent = nullptr;
    std::optional<Units> x;
    std::optional<Units> y;
    /// A nine-slice button is always placed by its centre.
    Anchor point = Anchor::Center;

    // The face of a nine-slice button: 90 by 36 unless given.
    std::optional<Units> width;
    std::optional<Units> height;
    ButtonColor buttonColor = ButtonColor::Red;

    // The face of an image button.
    std::string imgPath;
    int coloumCount = 1;
    int rowCount = 3;
    /// 0 for all cells.
    int totalFrame = 0;
    int defaultFrame = 1;
    int overFrame = 2;
    int disabledFrame = 2;

    // The face of a simple button; only the first picture is needed.
    std::string default_;
    std::string over;
    std::string disabled;

    Value text;
    Units size = 14;
    Font font = Conventions::defaultFont;
    Color textColor{214, 207, 163};
    Color shadowColor = Conventions::blackColor;
    /// Moves the caption down.
    Units offset;
    std::string tip;
    std::optional<int> id;
    std::string name;

    Callback<TouchEvent> onPress;
    Callback<TouchEvent> onRelease;
    /// Replaces both of the above.
    Callback<ButtonEvent> onEvent;
};

/// What all buttons share: the caption, the enable switch and the press rules. The origin is the
/// centre of the face, and further nodes may be added on top.
class Button : public Group {
public:
    /// An absent text leaves the button without a caption.
    void setText(const Value& text);
    /// The caption, or null while there is none.
    Label* text() const { return caption_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::string tip;

protected:
    enum class Look { Normal, Pressed, PressedOutside, Disabled };

    Button(Stage& stage, LibUI& libUI, const ButtonOptions& options,
           MoveOrigin origin = MoveOrigin::TouchDown);

    /// Call once the face is drawn. `captionPoint` is the point of the caption that sits on the origin.
    void finishFace(Size face, Anchor captionPoint = Anchor::Center);
    virtual void show(Look look) = 0;
    void onRemoved() override { press_.abandon(); }

private:
    void listen();
    bool buttonHandler(const TouchEvent& event);
    bool fire(ButtonEvent::Kind kind, const Callback<TouchEvent>& callback, const TouchEvent& event);
    void endPress();

    LibUI& libUI_;
    LabelOptions captionOptions_;
    Anchor captionPoint_ = Anchor::Center;
    double captionOffset_;
    Weak<Label> caption_;
    std::optional<int> id_;
    Callback<TouchEvent> onPress_;
    Callback<TouchEvent> onRelease_;
    Callback<ButtonEvent> onEvent_;
    Press press_;
    std::optional<Millis> lastClickTime_;
    bool enabled_ = true;
};

/// A button that swaps whole pictures. Its caption hangs from the face's middle line.
class SimpleButton : public Button {
public:
    SimpleButton(Stage& stage, LibUI& libUI, const ButtonOptions& options);

private:
    void show(Look look) override;

    Image* normal_;
    Image* over_;
    Image* disabled_;
};

/// A button that shows cells of one sheet.
class ImageButton : public Button {
public:
    ImageButton(Stage& stage, LibUI& libUI, const ButtonOptions& options);

    int currentFrame() const { return face_->currentFrame(); }
    /// Changes the three cells, and shows the one that applies.
    void setFrames(int defaultFrame, int overFrame, int disabledFrame);

private:
    void show(Look look) override;

    Sprite* face_;
    int defaultFrame_;
    int overFrame_;
    int disabledFrame_;
    Look look_ = Look::Normal;
};

/// A coloured button of any size.
class NineSliceButton : public Button {
public:
    NineSliceButton(Stage& stage, LibUI& libUI, const ButtonOptions& options);

private:
    void show(Look look) override;

    Node* normal_;
    Node* pressed_;
    Node* disabled_;
};

}  // namespace kingdoms
