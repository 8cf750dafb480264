/*
 * Builds a caption line over a bar; setValue() then redraws fill, text and arrow together, and the
 * constructor ends with it once all three exist.
 */
#include "ui/kit/MagicBar.h"

#include "base/numbers.h"

namespace kingdoms {
namespace {

constexpr double kBarY = 20;
constexpr double kFillInset = 3;

}  // namespace

MagicBar::MagicBar(Stage& stage, std::string caption, const MagicBarOptions& options)
    : Group(stage), caption_(std::move(caption)) {
    addImage("image/gear/magicBarBg.png", {.y = kBarY, .point = Anchor::TopLeft});
    fill_ = addImage("image/gear/magic.png",
                     {.x = kFillInset, .y = kBarY + kFillInset, .point = Anchor::TopLeft});
    label_ = add<Label>(LabelOptions{
        .textColor = {255, 255, 0}, .shadowColor = kBlack, .align = Align::Left, .bounds = {0, 0, 120, 20}});
    arrow_ = addImage("image/gear/trend.png");
    setValue(options.value, options.trend);
}

void MagicBar::setValue(const Value& value, const Value& trend) {
    value_ = value.asNumber();
    // The fill is held within the bar while the text takes the number as it is: 25 fills a
    // quarter, and 130 fills no more than 100 does.
    fill_->setScale(std::clamp(value_ / 100, 0.0, 1.0), 1);
    label_->setText(caption_ + formatNumber(value_) + "%");
    // Follows setText(), because the text's width decides where the arrow goes.
    arrow_->setPosition(label_->width() + 3 + arrow_->width() / 2, kBarY / 2);
    arrow_->setRotation(trend.toNumber() == 0.0 ? 180 : 0);
}

}  // namespace kingdoms
