#pragma once

#include "ui/TabPage.h"
#include "ui/kit/Purse.h"

namespace kingdoms {

/// A tab of the hero hall that has a top bar: the resources at its left, a note at its right.
class HallPage : public TabPage {
public:
    using TabPage::TabPage;

    Purse& resources() const { return *resources_; }

protected:
    /// The bar reaches from `left` to the frame; the note ends at `noteRight`.
    void initTop(Purse::Kind kind, double left = 34, double noteRight = 440);
    void setNote(const std::string& text);
    /// The options of a grid of named pictures below the bar, five across and two rows high.
    ListOptions<Value> gridOptions(std::vector<Value> entries);
    /// Draws the background of such a cell and its name. Its picture goes to `kCellPicture`.
    static void beginCell(ListItem* cell, const std::string& name);

    static constexpr Rect kCellPicture{3, 3, 64, 64};

private:
    Purse* resources_ = nullptr;
    Text* note_ = nullptr;
};

}  // namespace kingdoms
