#pragma once

#include <string>

#include "base/Value.h"
#include "ui/widgets/NineSlice.h"
#include "ui/widgets/Scroller.h"

namespace kingdoms {

struct TextAreaOptions {
    Group* parent = nullptr;
    Units x = 10;
    Units y = 10;
    Units width = 40;
    Units height = 30;
    std::string bgSource = "image/components/contentBg.png";
    Cuts cuts{9, 10, 9, 10};
    Value text;
    std::string name;
    Callback<ScrollEvent> scrollerChange;
};

/// A scrolling block of white text on a panel. Its origin is its top-left corner.
class TextArea : public Group {
public:
    TextArea(Stage& stage, const TextAreaOptions& options);

    const std::string& text() const { return textDisplay_->text(); }
    void setText(const Value& text);
    Scroller* container() const { return container_; }

private:
    Text* textDisplay_;
    Scroller* container_;
};

}  // namespace kingdoms
