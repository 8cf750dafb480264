#pragma once

#include "ui/Panel.h"

namespace kingdoms {

/// The player's silver and gold, in a screen's top right corner unless it is moved.
class Purse : public Panel {
public:
    /// What stands beside the gold.
    enum class Kind { Silver, Exploit };

    Purse(Stage& onStage, Client& of, Kind kind = Kind::Silver, Point at = {277, 12});

    /// Shows the amounts of the user object as it stands.
    void refresh();
    void refreshGold();

private:
    IconLabel* addAmount(double x, int frame);

    SilverBar* silver_ = nullptr;
    IconLabel* exploit_ = nullptr;
    IconLabel* gold_ = nullptr;
};

}  // namespace kingdoms
