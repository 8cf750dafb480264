#pragma once

#include "scenes/heroes/gear/GearLook.h"
#include "ui/Panel.h"

namespace kingdoms {

/// A gear's picture beside its name, quality, effect and required level, 392 by 104.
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

    GearCard(Stage& onStage, Client& of, const GearLook& look, Point at);

    void show(const Details& details);

private:
    GearLook look_;
    Group* lines_ = nullptr;
};

}  // namespace kingdoms
