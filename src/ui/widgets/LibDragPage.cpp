/*
 * Shows one page at a time, with its neighbours waiting one content width to either side. Touches
 * on the background move the current page and its neighbours along with the finger; at the
 * release, the whole distance decides whether the page number changes, and slideIntoPlace() then
 * brings the pages to rest. Page numbers start at 1, so page n is pages_[n - 1].
 */
#include "ui/widgets/LibDragPage.h"

#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr double kTurnDistance = 40;
constexpr Millis kSlideTime = 400;
/// Said as a view is built: the views built before it take no more touches.
constexpr const char* kBuilt = "LibDragPage.built";

}  // namespace

LibDragPage::LibDragPage(Stage& stage, const DragPageOptions& options)
    : Group(stage), onPageChange_(options.onPageChange) {
    const double top = options.top.value_or(stage.screenOriginY());
    const Size view{kContentWidth, kContentHeight - top - options.bottom.value_or(stage.screenOriginY())};
    setY(top);

    if (options.background.empty()) {
        background_ = addRect({{}, view}, {});
    } else {
        background_ = addImage(options.background, {.point = Anchor::TopLeft});
    }
    background_->onTouch([this](const TouchEvent& event) {
        handleTouch(event);
        return true;
    });
    // One paged view at a time: the one built last.
    stage.bus().dispatch(kBuilt);
    // Listening starts only after the dispatch above; otherwise this view would clean itself up
    // while being built.
    stage.bus().listen(kBuilt, *this, [this](const Event&) { cleanUp(); });

    for (Group* page : options.pages) {
        // A null page gets no number, so the pages after it move up by one.
        if (!page) continue;
        pages_.push_back({page});
        insert(page);
        page->place(Anchor::Center, restingX(pageCount()), view.height / 2);
        // Pages are only ever made smaller, by the tighter side: 1200 by 500 in a view of 600 by
        // 400 gives the lesser of 0.5 and 0.8.
        if (page->width() > view.width || page->height() > view.height) {
            page->setScale(std::min(view.width / page->width(), view.height / page->height()));
        }
    }
}

void LibDragPage::jumpToImage(int number) {
    if (number < 1 || number > pageCount()) return;
    current_ = number;
    // No page has the number 0, so this range is empty and all pages jump without a slide.
    slideIntoPlace(0, 0);
    if (onPageChange_) onPageChange_(current_);
}

void LibDragPage::cancelTween() {
    remembered_.cancel();
    remembered_ = lastSlide_;
}

double LibDragPage::restingX(int number) const {
    // Distant pages share the neighbours' places: with page 3 current, pages 1 and 2 both rest on
    // the left, and 4 and 5 on the right.
    return kContentCenter.x + std::clamp(number - current_, -1, 1) * kContentWidth;
}

void LibDragPage::handleTouch(const TouchEvent& event) {
    if (event.phase == Phase::Began) {
        touchId_ = event.id;
        startX_ = previousX_ = event.point.x;
        return background_->takeFocus(event.id);
    }
    // Events of other fingers are dropped, and so are late ones after the release, since an empty
    // touchId_ equals no id.
    if (touchId_ != event.id) return;
    if (event.phase == Phase::Moved) return dragBy(event.point.x - std::exchange(previousX_, event.point.x));

    touchId_.reset();
    finishDrag(event.point.x - startX_);
    if (event.phase == Phase::Cancelled) settle();
    background_->releaseFocus(event.id);
}

void LibDragPage::dragBy(double distance) {
    // A slide started before the last one runs on to its end.
    lastSlide_.cancel();
    for (int number = std::max(1, current_ - 1); number <= std::min(pageCount(), current_ + 1); ++number) {
        const Page& page = pages_[number - 1];
        if (page.group) page.group->translate(distance, 0);
    }
}

void LibDragPage::settle() {
    // At either end this range reaches past the existing pages, which is harmless because
    // slideIntoPlace() visits only real numbers.
    slideIntoPlace(current_ - 1, current_ + 1);
}

void LibDragPage::finishDrag(double distance) {
    const int old = current_;
    // A drag to the left leads to the next page. From page 2, a distance of -41 turns to page 3,
    // while exactly -40 slides back.
    if (distance < -kTurnDistance && current_ < pageCount()) ++current_;
    if (distance > kTurnDistance && current_ > 1) --current_;
    if (current_ == old) return settle();

    // Only the page that leaves and the one that arrives slide: from 2 to 3, pages 2 and 3 move
    // visibly and the others are set in place.
    slideIntoPlace(std::min(old, current_), std::max(old, current_));
    if (onPageChange_) onPageChange_(current_);
}

/// The pages from `first` to `last` slide to their places; the others jump there.
void LibDragPage::slideIntoPlace(int first, int last) {
    for (int number = 1; number <= pageCount(); ++number) {
        Page& page = pages_[number - 1];
        if (!page.group) continue;
        // A page goes to one place at a time.
        page.slide.cancel();
        if (number < first || number > last) {
            page.group->setX(restingX(number));
        } else {
            page.slide =
                page.group->tween({.time = kSlideTime, .x = restingX(number), .easing = Easing::OutExpo});
            lastSlide_ = page.slide;
        }
    }
}

}  // namespace kingdoms
