#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The answer to one question of the army guide.
class SceneBattleGuideQA : public Screen {
public:
    using Screen::Screen;

    /// `army` is the one whose guide it returns to.
    void init(const data::BattleGuideEntry& entry, const data::Army& army);
};

}  // namespace kingdoms
