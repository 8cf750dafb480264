#pragma once

#include "scenes/tasks/shop/ShopPage.h"

namespace kingdoms {

/// The rare gear that the armory's level puts on sale.
class EmporiumPage : public ShopPage {
public:
    using ShopPage::ShopPage;

    void open();

private:
    void Listener1028(const ReplyEvent& event);
    void updateEmporium();
    void addNotices();
    void armoryRenderer(ListItem* cell, const Value& ware);
    void toArmoryDetailScene(const Value& ware);
};

}  // namespace kingdoms
