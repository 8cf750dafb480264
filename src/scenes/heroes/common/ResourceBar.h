#pragma once

#include "ui/Panel.h"

namespace kingdoms {

/// The player's silver or exploit, and beside it the gold. It is 196 wide and changes only when told to.
class ResourceBar : public Panel {
public:
    enum class Kind { Silver, Exploit };

    /// At the right end of the row above a screen's frame.
    static constexpr double kHeaderX = 276;

    ResourceBar(Stage& onStage, Client& of, Kind kind, Point at);

    void refresh();
    void refreshGold();

private:
    SilverBar* silverNum_ = nullptr;
    IconLabel* exploitNum_ = nullptr;
    IconLabel* goldNum_ = nullptr;
};

}  // namespace kingdoms
