/*
 * Builds the four pages of the alliance home and a tab bar that switches between them. A tab
 * change first hides the motto field and then opens the chosen page, which fetches its own data.
 */
#include "scenes/social/alliance/SceneAlliance.h"

#include "scenes/social/alliance/AllianceInfoPage.h"
#include "scenes/social/alliance/AllianceListPage.h"
#include "scenes/social/alliance/AllianceMembersPage.h"
#include "scenes/social/alliance/AllianceTechPage.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {

void SceneAlliance::init(Tab tab) {
    allianceParts::addPanel(*this);
    Group* viewPort = ui->addGroup();
    info_ = viewPort->add<AllianceInfoPage>(*this);
    // The order must match the labels below and the Tab values, since a page is found by its
    // position.
    pages_ = {info_, viewPort->add<AllianceMembersPage>(*this), viewPort->add<AllianceTechPage>(*this),
              viewPort->add<AllianceListPage>(*this)};

    // Comes after the pages because its handler uses info_ and pages_.
    libUI.newTabBar({
        .parent = ui,
        .x = 18,
        .y = 1,
        .labels = {_("alliance_tab_1"), _("alliance_tab_2"), _("alliance_tab_3"), _("alliance_tab_4")},
        .initialIndex = static_cast<int>(tab),
        .viewPort = viewPort,
        .changeHandler = [this](const TabEvent& event) { tabBarChangeHandler(event); },
    });
    libComponent.returnButton({.parent = ui, .onRelease = [this] { toMainScene(); }});
}

void SceneAlliance::tabBarChangeHandler(const TabEvent& event) {
    // A native field would float above the other tabs.
    info_->hideMottoEditField();
    // Tabs count from 1 and the vector from 0: Techs is 3 and gives pages_[2].
    pages_.at(event.index - 1)->open();
}

}  // namespace kingdoms
