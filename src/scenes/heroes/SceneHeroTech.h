#pragma once

#include "ui/Screen.h"

namespace kingdoms {

class CooldownTimer;
class Purse;

/// One technology: what its next level takes, and the button that researches it.
class SceneHeroTech : public Screen {
public:
    using Screen::Screen;

    static void addIcon(LibUI& libUI, Group* parent, const data::Tech& tech, const Rect& area);

    /// `entry` is the technology's entry in the research list.
    void init(const data::Tech& tech, const Value& entry);

private:
    void addDescription();
    void addCooldown();
    void showLevel();
    void addNextLevel(const data::TechLevel& next, int level);
    void Listener1134(const ReplyEvent& event);

    const data::Tech* tech_ = nullptr;
    Value entry_;
    Purse* resources_ = nullptr;
    Text* levelLabel_ = nullptr;
    Group* upGroup_ = nullptr;
    CooldownTimer* couttingTime_ = nullptr;
};

}  // namespace kingdoms
