/*
 * Counts seconds down with a repeating job and shows them as a clock text. Each tick shows
 * `timestamp` and then lowers it; the tick that shows 0 stops the job, calls the handler and may
 * remove the label.
 */
#include "ui/kit/TimerLabel.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

constexpr Millis kTickPeriod = 1000;
constexpr double kTextMargin = 3;
constexpr double kBackdropAlpha = 0.7;

}  // namespace

std::string TimerLabel::clockText(Seconds seconds) {
    seconds = std::max<Seconds>(0, seconds);
    // Hours are neither padded nor wrapped into days: 3725 gives 1:02:05 and 90000 gives 25:00:00.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

TimerLabel::TimerLabel(Stage& stage, const TimerLabelOptions& options)
    : Group(stage),
      fontSize_(options.fontSize),
      textX_(kTextMargin),
      hidden_(options.hidden),
      completeHandler_(options.completeHandler) {
    // Added first, so that it lies under the clock and the figures; show() gives it its size.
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
    // The first call, from the constructor, makes the label. Later ones only recolour it, so a
    // running count keeps its text.
    if (label_) return label_->setTextColor(color);
    label_ = add<Label>(
        LabelOptions{.size = fontSize_, .textColor = color, .shadowColor = kBlack, .align = Align::Left});
    label_->setX(textX_);
    show("00:00:00");
}

void TimerLabel::start(Seconds seconds) {
    ticking_.cancel();
    timestamp = seconds;
    if (seconds <= 0) return;
    ticking_ = every(kTickPeriod, [this] { tick(); });
    running_ = true;
    // Shows the first figure at once: from 3 the ticks show 3, 2, 1, 0.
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
    // Comes before the handler, so that a count started by the handler is not cancelled here.
    stop();
    completeHandler_(*this);
    if (hidden_) removeSelf();
}

void TimerLabel::show(const std::string& text) {
    label_->setText(text);
    const Rect figures = label_->boundsInParent();
    if (backdrop_) backdrop_->setSize({figures.right() + kTextMargin, figures.height});
}

}  // namespace kingdoms
