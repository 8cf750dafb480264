/*
 * Builds the city hall's frame, purse, return button and tab bar, and fills a tab's page the first
 * time that tab is shown. The purse and the page groups are created before the tab bar, because
 * its change handler, showTab, uses both. Guides come last and follow the tutorial step or the
 * marker in the model.
 */
#include "scenes/city/CityHallUI.h"

#include "scenes/city/CityHallSubject.h"
#include "scenes/city/CityHallTaxes.h"
#include "scenes/city/CityHallTitle.h"

namespace kingdoms {
namespace {

constexpr int kTabCount = 3;

}  // namespace

void CityHallUI::init(Tab first) {
    addFrame();
    topBar_ = ui->add<Purse>(client);

    mainContainer_ = ui->addGroup();
    // One empty group per tab, in the order of Tab; showTab takes an empty group to mean that the
    // tab is not built yet.
    for (int i = 0; i < kTabCount; ++i) mainContainer_->addGroup();
    libUI.newTabBar({
        .parent = ui,
        .x = 18,
        .y = 9,
        .labels = {_("button_taxes"), _("button_sujects"), _("button_title")},
        .initialIndex = static_cast<int>(first),
        .viewPort = mainContainer_,
        .changeHandler = [this](const TabEvent& event) { showTab(static_cast<Tab>(event.index)); },
    });

    libComponent.returnButton({.parent = ui, .onRelease = [this] { fun ? fun() : returnToCity(); }});
    showGuides();
}

void CityHallUI::showTab(Tab tab) {
    topBar_->setVisible(tab != Tab::Subjects);
    // Tab counts from 1 and the pages from 0, so Tab::Title, 3, is child 2.
    Group* page = mainContainer_->child(static_cast<int>(tab) - 1)->asGroup();
    if (page->childCount() > 0) return;
    switch (tab) {
        case Tab::Taxes: page->add<CityHallTaxes>(*this)->initTaxes(); break;
        case Tab::Subjects: page->add<CityHallSubject>(client)->init({}, /*showAbandon=*/true); break;
        case Tab::Title: page->add<CityHallTitle>(*this)->initTitle(); break;
    }
}

void CityHallUI::initSubjects(Group* page) {
    libComponent.contentBgContainer({.parent = page, .x = 240, .y = 153, .width = 432, .height = 202});
    model.get(protocol::C_SUBJECTS_GETINFO, this, [this](const ReplyEvent& event) { stopListening(event); });
}

void CityHallUI::showGuides() {
    if (model.tutorialStep() == CityHallTaxes::kLevyStep) showGuide(38);
    if (model.newbie == data::marker::kMove20) relayGuide(59, data::marker::kSilver);
    if (model.newbie == data::marker::kMove40) relayGuide(70, data::marker::kConquer);
}

// The marker is set before returnToCity, as the city chooses its guide by it. Since the callback
// keeps just a view, the text must outlive the guide.
void CityHallUI::relayGuide(int sequence, std::string_view nextMarker) {
    showGuide(sequence, [this, nextMarker] {
        model.newbie = nextMarker;
        returnToCity();
    });
}

}  // namespace kingdoms
