#pragma once

#include <optional>
#include <string>

#include "ui/widgets/Label.h"

namespace kingdoms {

struct ProgressBarOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    std::string bgImgPath = "image/dialog/resBg.png";
    std::string progressImgPath = "image/dialog/res_progress_yellow.png";
    /// Numbers, or texts that spell them.
    Value current;
    Value limit;
    /// The label on the bar.
    std::optional<LabelOptions> text;
    /// Taken off the fill's width.
    Units offset;
    /// The fill's top-left corner.
    Units offsetX = 3;
    Units offsetY = 3;
    std::string name;
};

/// A bar filled to a share of its width. Its origin is its top-left corner.
class ProgressBar : public Group {
public:
    ProgressBar(Stage& stage, const ProgressBarOptions& options);

    /// The label shows `text`, or else `current`.
    void setValue(const Value& current, const Value& limit, const Value& text = {});
    double current() const { return current_; }
    /// Never below current().
    double limit() const { return limit_; }
    double fillWidth() const { return progressImg_->width(); }
    /// Null for a bar without one.
    Label* label() const { return label_; }

private:
    void fill(const Value& current, const Value& limit);

    Image* bgImg_;
    Image* progressImg_;
    Label* label_ = nullptr;
    double offset_;
    double current_ = 0;
    double limit_ = 0;
};

}  // namespace kingdoms
