#pragma once

#include "ui/Screen.h"
#include "ui/kit/Purse.h"

namespace kingdoms {

/// The shop: the emporium's gear on one tab, treasure boxes on the other.
class SceneBox : public Screen {
public:
    enum class Tab { Emporium = 1, Boxes };
    enum class Shelf { Store = 1, Owned };

    using Screen::Screen;

    void init(Tab tab = Tab::Emporium, Shelf shelf = Shelf::Store);
    void updateUser() override { purse_->refresh(); }

private:
    Purse* purse_ = nullptr;
};

}  // namespace kingdoms
