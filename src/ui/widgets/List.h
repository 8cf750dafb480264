#pragma once

#include <deque>
#include <string>

#include "base/Value.h"
#include "ui/widgets/ListBase.h"

namespace kingdoms {

template <class Entry = Value>
struct ListEvent {
    Entry data;
    /// From 1.
    int index = 0;
    ListItem* target = nullptr;
    /// For a change: the item selected before, if any.
    std::optional<int> oldIndex;
    /// For a click: where the finger lifted.
    Point point;
};

template <class Entry = Value>
struct ListOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// Of the viewport.
    Units width;
    Units height;
    Units cellWidth;
    Units cellHeight;
    int columns = 1;
    Units gapX;
    Units gapY;
    /// Moves the items within the viewport.
    Units offsetX;
    Units offsetY;
    std::vector<Entry> data;
    /// Only the items of a selectable list take touches.
    bool selectable = false;
    /// 0 selects nothing.
    int selectedIndex = 1;
    std::string name;
    /// Draws an entry into its empty cell.
    std::function<void(ListItem* cell, const Entry& entry)> renderer;
    /// Every tap on an item.
    Callback<ListEvent<Entry>> clickHandler;
    /// Every change of selection, the first one before the list is returned.
    Callback<ListEvent<Entry>> changeHandler;
    Callback<ScrollEvent> scrollerChange;
};

/// The entries, and empty ones up to `count`, so that a short list still fills its view.
template <class Entry>
std::vector<Entry> padded(std::vector<Entry> entries, std::size_t count) {
    if (entries.size() < count) entries.resize(count);
    return entries;
}

/// A scrolling grid with one item for each entry. Its origin is the viewport's top-left corner.
template <class Entry = Value>
class List : public ListBase {
public:
    /// Empty; the options' data is for addItems().
    List(Stage& stage, const ListOptions<Entry>& options)
        : ListBase(stage,
                   {.viewport = {options.width, options.height},
                    .pitch = {options.cellWidth + options.gapX, options.cellHeight + options.gapY},
                    .columns = options.columns,
                    .offset = {options.offsetX, options.offsetY},
                    .selectable = options.selectable,
                    .selectedIndex = options.selectedIndex},
                   options.scrollerChange),
          renderer_(options.renderer),
          clickHandler_(options.clickHandler),
          changeHandler_(options.changeHandler) {}

    /// The entry of an item, counted from 1; null when there is none.
    const Entry* data(int index) const { return item(index) ? &dataProvider_[index - 1] : nullptr; }
    const Entry* selectedData() const { return selectedItem() ? data(selectedItem()->index()) : nullptr; }

    /// Leaves the scroll limits as they are.
    void addItem(Entry entry) {
        if (!renderer_) return;
        dataProvider_.push_back(std::move(entry));
        appendItem();
    }

    void addItems(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) addItem(entry);
        scroller()->refreshScrollLimit();
    }

    /// Redraws an item from another entry, built as at creation: the item at the index first chosen
    /// comes back selected and reports the change again.
    void updateItem(Entry entry, int index) {
        if (!item(index)) return;
        dataProvider_[index - 1] = std::move(entry);
        replaceItem(index);
    }

private:
    ListEvent<Entry> eventFor(ListItem* cell, std::optional<int> oldIndex, Point point) const {
        return {dataProvider_[cell->index() - 1], cell->index(), cell, oldIndex, point};
    }

    void render(ListItem* cell) override { renderer_(cell, dataProvider_[cell->index() - 1]); }
    void reportClick(ListItem* cell, Point point) override { clickHandler_(eventFor(cell, {}, point)); }
    void reportChange(ListItem* cell, std::optional<int> oldIndex) override {
        changeHandler_(eventFor(cell, oldIndex, {}));
    }

    std::deque<Entry> dataProvider_;
    std::function<void(ListItem*, const Entry&)> renderer_;
    Callback<ListEvent<Entry>> clickHandler_;
    Callback<ListEvent<Entry>> changeHandler_;
};

}  // namespace kingdoms
