#pragma once

#include "scenes/heroes/gear/GearLook.h"
#include "ui/Panel.h"

namespace kingdoms {

/// A gear's picture beside its name, quality, effect and required level, 104 high.
class GearCard : public Panel {
public:
    /// What differs between a gear type and a gear that somebody owns.
    struct Details {
        /// Follows the name, a blank apart.
        std::string suffix;
        /// At the right end of the name's line.
        std::string pieces;
        /// The type's own unless given.
        std::optional<int> effectValue;
        /// Likewise.
        const data::Strengthening* strengthenType = nullptr;
    };

    GearCard(Stage& onStage, Client& of, const GearLook& look, Point at, double width = 392);

    void show(const Details& details);

private:
    GearLook look_;
    double width_;
    Group* lines_ = nullptr;
};

}  // namespace kingdoms
