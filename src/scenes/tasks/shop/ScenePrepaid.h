#pragma once

#include "runtime/LibStore.h"
#include "ui/Screen.h"

namespace kingdoms {

/// The gold on sale in the device's app store. While top-up is closed, nothing leads here.
class ScenePrepaid : public Screen {
public:
    using Screen::Screen;

    void init();
    void updateGold() override { goldLabel_->setValue(model.getUser()["goldCoin"]); }

    /// The first run of digits in a product's title: the gold it buys. Empty when there is none.
    static std::string_view goldAmount(std::string_view title);

private:
    void productRenderer(ListItem* cell, const Product& product);
    void purchase(const Product& product);

    IconLabel* goldLabel_ = nullptr;
};

}  // namespace kingdoms
