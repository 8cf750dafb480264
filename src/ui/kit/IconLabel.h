#pragma once

#include <optional>
#include <string>

#include "ui/widgets/Label.h"

namespace kingdoms {

class LibUI;

struct IconLabelOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// A frame of the small icon atlas: `icon::kGold`.
    int frame = 1;
    /// A plate behind the text.
    std::string bgImgPath;
    Value text;
    Color textColor{255, 255, 254};
    std::optional<Color> shadowColor;
    /// Moves the text to the right.
    Units offset;
    std::string name;
};

/// A small icon and an amount, 20 high. Its origin is its top-left corner.
class IconLabel : public Group {
public:
    IconLabel(Stage& stage, LibUI& libUI, const IconLabelOptions& options);

    void setValue(const Value& text) { label_->setText(text); }
    const std::string& getValue() const { return label_->text(); }
    void setColor(Color color) { label_->setTextColor(color.withAlpha(255)); }
    Label* label() const { return label_; }

private:
    Label* label_;
};

}  // namespace kingdoms
