#pragma once

#include "ui/Screen.h"

namespace kingdoms {

class FormationPage;
class HeroesPage;
class RecruitPage;
class ResearchPage;

/// The hero hall: the player's heroes, recruiting, formations and, with the academy, research.
class SceneHero : public Screen {
public:
    enum class Tab { Heroes = 1, Recruit, Formation, Research };

    using Screen::Screen;

    /// `heroPosition` is the place in the list of the hero to select first.
    void init(Tab first = Tab::Heroes, int heroPosition = 1);
    /// Shows the user's gold on every tab that has it.
    void refreshGold();
    /// Where the hall's dialogs open: over its tabs, and under the guide that leads through them.
    Group* dialogLayer() const { return dialogLayer_; }

private:
    void changeTab(const TabEvent& event);
    void showGuides();

    HeroesPage* heroes_ = nullptr;
    RecruitPage* recruit_ = nullptr;
    FormationPage* formation_ = nullptr;
    /// Null without the academy.
    ResearchPage* research_ = nullptr;
    Group* dialogLayer_ = nullptr;
};

}  // namespace kingdoms
