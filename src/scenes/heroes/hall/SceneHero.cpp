/*
 * Builds the hall as a row of tab pages that share one container, and passes control between them.
 * The tab bar reports a change to changeTab, which quiets the page being left and makes the new
 * one load itself. Pages are matched to tabs by position, so container, labels and the Tab enum
 * must keep the same order.
 */
#include "scenes/heroes/hall/SceneHero.h"

#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/common/tutorial.h"
#include "scenes/heroes/hall/FormationPage.h"
#include "scenes/heroes/hall/HeroesPage.h"
#include "scenes/heroes/hall/RecruitPage.h"
#include "scenes/heroes/hall/ResearchPage.h"

namespace kingdoms {

void SceneHero::init(Tab first, int heroPosition) {
    layout::addFrame(*this);
    Group* mainContainer = ui->addGroup();
    heroes_ = mainContainer->add<HeroesPage>(*this, heroPosition);
    recruit_ = mainContainer->add<RecruitPage>(*this);
    formation_ = mainContainer->add<FormationPage>(*this);
    std::vector labels{_("hero_Heros"), _("hero_Recruit"), _("hero_Formation")};
    // Research comes last, so leaving it out shifts no other tab's index. Without the academy a
    // request to open on it falls back to Heroes, as index 4 would have no page.
    if (model.getBuildingByType(data::BUILDING_ACADEMY).isPresent()) {
        research_ = mainContainer->add<ResearchPage>(*this);
        labels.push_back(_("hero_Research"));
    } else if (first == Tab::Research) {
        first = Tab::Heroes;
    }

    libUI.newTabBar({.parent = ui,
                     .x = layout::kTabs.x,
                     .y = layout::kTabs.y,
                     .labels = labels,
                     .gap = 2,
                     .initialIndex = static_cast<int>(first),
                     .viewPort = mainContainer,
                     .changeHandler = [this](const TabEvent& event) { changeTab(event); }});
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});
    // Added after the tabs and before the guides, which gives dialogs their place between the two.
    dialogLayer_ = ui->addGroup();
    showGuides();
}

void SceneHero::changeTab(const TabEvent& event) {
    if (event.oldIndex == static_cast<int>(Tab::Heroes)) heroes_->clearHeroList();
    if (event.oldIndex == static_cast<int>(Tab::Formation)) formation_->clearForMationLIst();
    // Cancelled on any change, whichever tab is left, and before load(), which would otherwise
    // have its new timer cancelled.
    heroes_->clearHeroExpTimer();

    switch (static_cast<Tab>(event.index)) {
        case Tab::Heroes: return heroes_->load();
        case Tab::Recruit: return recruit_->load();
        case Tab::Formation: return formation_->load();
        // research_ is not null here, since the tab has a label only when the page was made.
        case Tab::Research: return research_->load();
    }
}

void SceneHero::refreshGold() {
    heroes_->resources().refreshGold();
    recruit_->resources().refreshGold();
    if (research_) research_->resources().refreshGold();
}

void SceneHero::showGuides() {
    // With no tutorial step the optional is empty, equals none of the constants, and no guide
    // opens.
    const std::optional<int> step = model.tutorialStep();
    if (step == tutorial::kTrain) showGuide(15);
    if (step == tutorial::kTrained) showGuide(17);
    if (step == tutorial::kWear) showGuide(26);
    if (step == tutorial::kStrengthen) showGuide(28);
}

}  // namespace kingdoms
