#include "ui/widgets/ListBase.h"

namespace kingdoms {

ListBase::ListBase(Stage& stage, const Layout& layout, Callback<ScrollEvent> scrollerChangeHandler)
    : Group(stage),
      layout_(layout),
      itemContainer_(addGroup(layout.offset.x, layout.offset.y)),
      scroller_(add<Scroller>(ScrollerOptions{.width = layout.viewport.width,
                                              .height = layout.viewport.height,
                                              .content = itemContainer_,
                                              .scrollerChange = std::move(scrollerChangeHandler)})) {
    layout_.columns = std::max(1, layout.columns);
}

ListItem* ListBase::item(int index) const {
    return index >= 1 && index <= itemCount() ? items_[index - 1].get() : nullptr;
}

bool ListBase::setSelectedIndex(int index) {
    ListItem* found = item(index);
    if (!found) return false;
    if (const auto oldIndex = select(found); oldIndex != index) reportChange(found, oldIndex);
    return true;
}

void ListBase::cleanUp() {
    itemContainer_->removeChildren();
    scroller_->cleanUp();
}

void ListBase::appendItem() {
    items_.emplace_back();
    createItem(itemCount());
}

void ListBase::replaceItem(int index) {
    removeNode(item(index));
    createItem(index);
}

ListItem* ListBase::getBaseRender(int index) {
    const int column = (index - 1) % layout_.columns;
    const int row = (index - 1) / layout_.columns;
    auto* cell = itemContainer_->add<ListItem>(index);
    cell->setPosition(column * layout_.pitch.width, row * layout_.pitch.height);
    return cell;
}

ListItem* ListBase::createItem(int index) {
    ListItem* cell = getBaseRender(index);
    items_[index - 1] = cell;
    render(cell);
    cell->showSelected(false);
    cell->showPressed(false);
    if (layout_.selectable) {
        cell->onTouch([this, cell](const TouchEvent& event) {
            itemTouchHandler(cell, event);
            return true;
        });
        // The item at the index chosen at creation is selected whenever it is built, a replacement too.
        if (index == layout_.selectedIndex) {
            cell->showSelected(true);
            selectedItem_ = cell;
            reportChange(cell, std::nullopt);
        }
    }
    return cell;
}

std::optional<int> ListBase::select(ListItem* item) {
    std::optional<int> oldIndex;
    if (ListItem* old = selectedItem_) {
        oldIndex = old->index();
        old->showSelected(false);
        old->showPressed(false);
    }
    selectedItem_ = item;
    item->showSelected(true);
    item->showPressed(false);
    return oldIndex;
}

void ListBase::itemTouchHandler(ListItem* item, const TouchEvent& event) {
    const Press::Step step = item->press_.follow(event, item->tip);
    item->showPressed(item->press_.isFocus());
    if (step != Press::Step::Released) return;

    const auto oldIndex = select(item);
    reportClick(item, event.point);
    // A click that removed the list, or its screen, must not load a page for what has gone.
    if (isDisplayed() && oldIndex != item->index()) reportChange(item, oldIndex);
}

}  // namespace kingdoms
