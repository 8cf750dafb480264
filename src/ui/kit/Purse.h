#pragma once

#include "ui/Panel.h"

namespace kingdoms {

/// The player's silver and gold, in a screen's top right corner unless it is moved.
class Purse : public Panel {
public:
    Purse(Stage& onStage, Client& of);

    /// Shows the amounts of the user object as it stands.
    void refresh();

private:
    SilverBar* silver_;
    IconLabel* gold_;
};

}  // namespace kingdoms
