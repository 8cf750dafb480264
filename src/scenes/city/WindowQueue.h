#pragma once

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// The build slots: busy ones to speed up, free ones, and one more to buy.
class WindowQueue : public SimpleWindow {
public:
    explicit WindowQueue(Client& of)
        : SimpleWindow(of, {.bg = "image/dialog/panelBg.png", .offset = Point{60, 80}}) {}

    /// Lists the slots anew once one more is bought; the cache has taken them already.
    void slotBought();

private:
    void init() override;
    void addVacantCells();
    void rebuildList();
    /// An absent row stands for the slot that can be bought.
    void queueRenderer(ListItem* cell, const Value& row);
    void renderBusy(ListItem* cell, const Value& row);

    void confirmPurchase();
    void speedUp(const Value& row);

    Weak<List<>> queueList_;
};

}  // namespace kingdoms
