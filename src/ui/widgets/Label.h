#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "engine/Group.h"
#include "ui/widgets/Callback.h"
#include "ui/widgets/Conventions.h"
#include "ui/widgets/Press.h"

namespace kingdoms {

class SceneBase;

struct LabelOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// A text, a number or a field of a reply.
    Value text;
    Units size = 14;
    Font font = Conventions::defaultFont;
    Color textColor = Conventions::brightYellowColor;
    std::optional<Color> shadowColor;
    /// Within the bounds. A text that wraps is always left-aligned.
    Align align = Align::Center;
    /// A text wider than these wraps; their height plays no part. Their x counts twice for one line.
    Rect bounds{0, 0, 600, 20};
    /// Moves the text down.
    Units offset;
    bool underLine = false;
    /// A text wider than the bounds is set smaller instead of wrapping.
    bool shrinkToFit = false;
    /// Shown on a long press of a link.
    std::string tip;
    /// With both, the screen's setValue() reaches the label.
    SceneBase* root = nullptr;
    std::string bindName;
    std::string name;
    /// Makes the label a link; the event's target is the label.
    Callback<TouchEvent> linkHandler;
};

/// A text in a box, with an optional shadow and underline. Its extent is that of the drawn text.
class Label : public Group {
public:
    Label(Stage& stage, const LabelOptions& options);

    const std::string& text() const { return text_; }
    /// An absent value leaves the label as it is.
    void setText(const Value& value);
    Color textColor() const { return style_.color; }
    void setTextColor(Color color);
    void setUnderLine(bool underLine);

protected:
    void onRemoved() override { press_.abandon(); }

private:
    double alignedX(double textWidth) const;
    void drawUnderLine();
    void followLink(const TouchEvent& event);

    std::string text_;
    TextStyle style_;
    Align align_;
    Rect bounds_;
    bool underLine_;
    bool shrinkToFit_;
    std::string tip_;
    Callback<TouchEvent> linkHandler_;
    Color oldTextColor_;
    Press press_{*this, {.tips = true}};
    Weak<Text> display_;
    Weak<Shape> line_;
};

}  // namespace kingdoms
