#include "scenes/city/CityHallUI.h"

#include "scenes/city/CityHallSubject.h"
#include "scenes/city/CityHallTaxes.h"
#include "scenes/city/CityHallTitle.h"

namespace kingdoms {
namespace {

constexpr int kTabCount = 3;

}  // namespace

void CityHallUI::init(Tab first) {
    addSideBars();
    libComponent.framedPanel(
        {.parent = ui, .x = 10, .y = 38, .point = Anchor::TopLeft, .width = 460, .height = 230});
    genTopBar();

    mainContainer_ = ui->addGroup();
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

void CityHallUI::genTopBar() {
    topBar_ = ui->addGroup(0, 12);
    silverBar_ = libComponent.silverBar({.parent = topBar_, .x = 277, .user = model.getUser()});
    coinBar_ = libComponent.iconLabel({.parent = topBar_,
                                       .x = 378,
                                       .frame = icon::kGold,
                                       .bgImgPath = "image/dialog/resBg.png",
                                       .text = model.getUser()["goldCoin"],
                                       .offset = 2});
}

void CityHallUI::refreshTopBar() {
    const Value user = model.getUser();
    silverBar_->setValue(user["currSilver"], user["maxSilver"]);
    coinBar_->setValue(user["goldCoin"]);
}

void CityHallUI::showTab(Tab tab) {
    topBar_->setVisible(tab != Tab::Subjects);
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

void CityHallUI::relayGuide(int sequence, std::string_view nextMarker) {
    showGuide(sequence, [this, nextMarker] {
        model.newbie = nextMarker;
        returnToCity();
    });
}

}  // namespace kingdoms
