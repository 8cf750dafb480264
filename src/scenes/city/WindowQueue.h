#pragma once

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// The build slots: busy ones to speed up, free ones, and one more to buy.
class WindowQueue : public SimpleWindow {
public:
    explicit WindowQueue(Client& of)
        : SimpleWindow(of, {.bg = "image/dialog/panelBg.png", .offset = Point{60, 80}}) {}

private:
    void init() override;
    void addVacantCells();
    void rebuildList();
    /// An absent row stands for the slot that can be bought.
    void queueRenderer(ListItem* cell, const Value& row);
    void renderBusy(ListItem* cell, const Value& row);

    void confirmPurchase();
    void Listener354(const ReplyEvent& event);
    void speedUp(const Value& row);
    void Listener308(const ReplyEvent& event);
    /// Puts a row in place of the stored ones of its id; returns whether there was any.
    bool replaceRow(const Value& row) const;
    void refreshCity() const;

    Weak<List<>> queueList_;
};

}  // namespace kingdoms
