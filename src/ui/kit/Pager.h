#pragma once

#include <algorithm>
#include <functional>

#include "ui/widgets/Scroller.h"

namespace kingdoms {

/// Asks for a list's next page when the player scrolls down to its end.
class Pager {
public:
    enum class Asks {
        /// For the page after the last that came, at every end reached while that one is not the last.
        AfterTheLastThatCame,
        /// Every end reached counts one page further and asks for it, while there is one.
        AtEveryEndCounted,
    };

    explicit Pager(std::function<void(int page)> request, Asks asks = Asks::AfterTheLastThatCame)
        : request_(std::move(request)), asks_(asks) {}

    /// For the list's `scrollerChange`. The pager must last as long as the list.
    Callback<ScrollEvent> scrollerChange() {
        return [this](const ScrollEvent& event) { follow(event); };
    }

    /// That page has come; page 1 starts the list again.
    void arrived(int page, int totalPages) {
        page_ = page;
        totalPages_ = totalPages;
        counted_ = page == 1 ? 1 : std::max(counted_, page);
    }
    /// What was asked for after the last page that came was refused, or will never come. Counted past, a
    /// refused page would be missing from the list for good: the count goes back to ask for it again.
    void failed() { counted_ = page_; }
    /// The last page that came; 0 before the first.
    int page() const { return page_; }

private:
    void follow(const ScrollEvent& event) {
        if (event.direction != ScrollEvent::Direction::Down || !event.isAtEnd()) return;
        if (asks_ == Asks::AtEveryEndCounted) {
            if (totalPages_ <= 1 || counted_ > totalPages_) return;
            if (++counted_ <= totalPages_) request_(counted_);
            return;
        }
        // Past a total of 0, or of fewer pages than have come, "not the last one" would ask for ever.
        if (page_ < totalPages_) request_(page_ + 1);
    }

    std::function<void(int)> request_;
    Asks asks_;
    int page_ = 0;
    int totalPages_ = 0;
    int counted_ = 0;
};

}  // namespace kingdoms
