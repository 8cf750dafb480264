#include "ui/kit/TimerLabel.h"

#include <fmt/core.h>

#include "ui/palePlate.h"

namespace kingdoms {
namespace {

constexpr Millis kTickPeriod = 1000;
constexpr double kTextMargin = 3;
constexpr double kBackdropAlpha = 0.7;

}  // namespace

std::string TimerLabel::clockText(Seconds seconds) {
    seconds = std::max<Seconds>(0, seconds);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

TimerLabel::TimerLabel(Stage& stage, const TimerLabelOptions& options)
    : Group(stage),
      fontSize_(options.fontSize),
      textX_(kTextMargin),
      hidden_(options.hidden),
      completeHandler_(options.completeHandler) {
    if (options.bg) {
        backdrop_ = addRect({}, {.fill = kBlack});
        backdrop_->setAlpha(kBackdropAlpha);
    }
    if (!options.hideImg) {
        const Image* clock =
            addImage("image/components/timer.png",
                     {.x = 1, .y = options.fontSize * kLineHeight / 2, .point = Anchor::CenterLeft});
        textX_ += clock->width();
    }
    setColor(options.textColor);
}

void TimerLabel::setColor(Color color) {
    const std::string shown = label_ ? text() : "00:00:00";
    removeNode(label_);
    removeNode(palePlate_);
    LabelOptions figures{.size = fontSize_, .textColor = color, .align = Align::Left};
    if (needsPalePlate(color)) {
        figures.font = Font::Bold;
    } else {
        figures.shadowColor = kBlack;
    }
    label_ = add<Label>(figures);
    label_->setX(textX_);
    if (needsPalePlate(color)) palePlate_ = addPalePlate(*label_);
    show(shown);
}

void TimerLabel::start(Seconds seconds) {
    ticking_.cancel();
    timestamp = seconds;
    if (seconds <= 0) return;
    ticking_ = every(kTickPeriod, [this] { tick(); });
    running_ = true;
    tick();
}

void TimerLabel::stop() {
    ticking_.cancel();
    running_ = false;
}

void TimerLabel::reset(Seconds seconds) {
    stop();
    start(seconds);
}

void TimerLabel::tick() {
    show(clockText(timestamp));
    if (timestamp > 0) {
        --timestamp;
        return;
    }
    stop();
    completeHandler_(*this);
    if (hidden_) removeSelf();
}

void TimerLabel::show(const std::string& text) {
    label_->setText(text);
    const Rect figures = label_->boundsInParent();
    if (backdrop_) backdrop_->setSize({figures.right() + kTextMargin, figures.height});
    if (palePlate_) fitPalePlate(*palePlate_, *label_);
}

}  // namespace kingdoms
