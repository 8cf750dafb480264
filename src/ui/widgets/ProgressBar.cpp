#include "ui/widgets/ProgressBar.h"

namespace kingdoms {

ProgressBar::ProgressBar(Stage& stage, const ProgressBarOptions& options)
    : Group(stage),
      bgImg_(addImage(options.bgImgPath, {.point = Anchor::TopLeft})),
      progressImg_(addImage(options.progressImgPath,
                            {.x = options.offsetX, .y = options.offsetY, .point = Anchor::TopLeft})),
      offset_(options.offset) {
    fill(options.current, options.limit);
    if (options.text) {
        label_ = add<Label>(*options.text);
        label_->setPosition(3, 3);
    }
}

void ProgressBar::setValue(const Value& current, const Value& limit, const Value& text) {
    fill(current, limit);
    if (label_) label_->setText(text.isPresent() ? text : current);
}

void ProgressBar::fill(const Value& current, const Value& limit) {
    current_ = current.asNumber();
    limit_ = std::max(current_, limit.asNumber());
    const double share = limit_ > 0 ? current_ / limit_ : 0;
    progressImg_->setWidth(std::max(1.0, share * bgImg_->width() - offset_));
}

}  // namespace kingdoms
