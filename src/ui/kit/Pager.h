#pragma once

#include <functional>

#include "ui/widgets/Scroller.h"

namespace kingdoms {

/// Asks for a list's next page when the player scrolls down to its end, and for each page once.
class Pager {
public:
    explicit Pager(std::function<void(int page)> request) : request_(std::move(request)) {}

    /// For the list's `scrollerChange`. The pager must last as long as the list.
    Callback<ScrollEvent> scrollerChange() {
        return [this](const ScrollEvent& event) { follow(event); };
    }

    /// That page has come.
    void arrived(int page, int totalPages) {
        page_ = page;
        totalPages_ = totalPages;
        waiting_ = false;
    }
    /// The page was refused; reaching the end again asks again.
    void failed() { waiting_ = false; }
    /// The last page that came; 0 before the first.
    int page() const { return page_; }

private:
    void follow(const ScrollEvent& event) {
        const bool reachedEnd = event.direction == ScrollEvent::Direction::Down && event.isAtEnd();
        if (!reachedEnd || waiting_ || page_ >= totalPages_) return;
        waiting_ = true;
        request_(page_ + 1);
    }

    std::function<void(int)> request_;
    int page_ = 0;
    int totalPages_ = 0;
    bool waiting_ = false;
};

}  // namespace kingdoms
