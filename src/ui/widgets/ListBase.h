#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/widgets/ListItem.h"
#include "ui/widgets/Scroller.h"

namespace kingdoms {

/// The part of a list that does not depend on its entries: the grid, the selection and the touches.
class ListBase : public Group {
public:
    struct Layout {
        Size viewport;
        /// From one cell to the next.
        Size pitch;
        int columns = 1;
        Point offset;
        bool selectable = false;
        int selectedIndex = 1;
    };

    Scroller* scroller() const { return scroller_; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    /// Counted from 1; null when there is none.
    ListItem* item(int index) const;
    ListItem* selectedItem() const { return selectedItem_; }
    /// False, changing nothing, when there is no such item.
    bool setSelectedIndex(int index);
    /// Removes the items and stops the scrolling. Removing the list does as much.
    void cleanUp();

protected:
    ListBase(Stage& stage, const Layout& layout, Callback<ScrollEvent> scrollerChangeHandler);

    /// Builds the item of the next cell.
    void appendItem();
    void replaceItem(int index);

    virtual void render(ListItem* item) = 0;
    virtual void reportClick(ListItem* item, Point point) = 0;
    virtual void reportChange(ListItem* item, std::optional<int> oldIndex) = 0;

private:
    ListItem* getBaseRender(int index);
    ListItem* createItem(int index);
    /// Returns the index selected before.
    std::optional<int> select(ListItem* item);
    void itemTouchHandler(ListItem* item, const TouchEvent& event);

    Layout layout_;
    Group* itemContainer_;
    Scroller* scroller_;
    std::vector<Weak<ListItem>> items_;
    Weak<ListItem> selectedItem_;
};

}  // namespace kingdoms
