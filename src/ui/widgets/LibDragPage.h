#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Group.h"

namespace kingdoms {

struct DragPageOptions {
    /// Moved into the view, each placed by its centre and shrunk if it does not fit.
    std::vector<Group*> pages;
    std::string background;
    /// Both default to the y of the screen's top edge.
    std::optional<Units> top;
    std::optional<Units> bottom;
    /// Gets the new page's number, from 1.
    std::function<void(int page)> onPageChange;
};

/// A row of full-screen pages that are swiped one at a time: `ui->add<LibDragPage>(DragPageOptions{…})`.
class LibDragPage : public Group {
public:
    LibDragPage(Stage& stage, const DragPageOptions& options);

    /// Shows a page at once. A number without a page changes nothing.
    void jumpToImage(int number);
    /// Stops the slide that was the last one started at the previous call, and remembers the one started
    /// last now for the next call.
    void cancelTween();
    /// Takes no more touches.
    void cleanUp() { background_->onTouch({}); }

private:
    struct Page {
        Weak<Group> group;
        Job slide;
    };

    int pageCount() const { return static_cast<int>(pages_.size()); }
    double restingX(int number) const;
    void handleTouch(const TouchEvent& event);
    void dragBy(double distance);
    void finishDrag(double distance);
    /// The current page back to the middle, its neighbours to either side.
    void settle();
    void slideIntoPlace(int first, int last);

    Node* background_;
    std::vector<Page> pages_;
    std::function<void(int)> onPageChange_;
    int current_ = 1;
    std::optional<int> touchId_;
    double startX_ = 0;
    double previousX_ = 0;
    Job lastSlide_;
    Job remembered_;
};

}  // namespace kingdoms
