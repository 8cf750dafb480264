/*
 * Sets up the hall once, with all three pages built at the start, and lets the tab bar decide
 * which of them loads. Each change of tab redraws the background and has the chosen page load
 * itself. The purse and the warehouse label are shared by the tabs and are redrawn through
 * updateUser(), which reads the model, so the model has to be changed first.
 */
#include "scenes/heroes/gear/SceneGear.h"

#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/common/tutorial.h"
#include "scenes/heroes/gear/ArmoryPage.h"
#include "scenes/heroes/gear/OwnGearPage.h"
#include "scenes/heroes/gear/ScoutsPage.h"
#include "ui/kit/Purse.h"

namespace kingdoms {
namespace {

constexpr int kScoutsLevel = 30;
constexpr Rect kBackground{30, 46, 420, 209};
/// What is left of the background's height under the armory's categories.
constexpr double kArmoryShare = 0.84;

}  // namespace

void SceneGear::init(Tab first) {
    layout::addFrame(*this);
    background_ = ui->addGroup();
    resources_ = ui->add<Purse>(client, Purse::Kind::Silver, layout::kPurse);
    inventory_ = ui->addGroup();
    inventoryLabel_ = warehouse.addBar(inventory_, [this] { plusButtonHandler(); });
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});

    Group* pages = ui->addGroup();
    ownGear_ = pages->add<OwnGearPage>(*this);
    armory_ = pages->add<ArmoryPage>(*this);
    scouts_ = pages->add<ScoutsPage>(*this);
    // The labels keep the order of Tab, whose values start at 1, because the tab bar's index is
    // cast straight to a Tab.
    std::vector labels{_("button_gear"), _("button_armory")};
    if (model.getUser()["level"].asInt() >= kScoutsLevel) {
        labels.push_back(_("button_scouts"));
    } else if (first == Tab::Scouts) {
        // Below the level there is no third label for the index 3 to select.
        first = Tab::OwnGear;
    }
    libUI.newTabBar({.parent = ui,
                     .x = layout::kTabs.x,
                     .y = layout::kTabs.y,
                     .labels = labels,
                     .initialIndex = static_cast<int>(first),
                     .viewPort = pages,
                     .changeHandler = [this](const TabEvent& event) {
                         tabBarChangeHandler(static_cast<Tab>(event.index));
                     }});
    showGuides();
}

void SceneGear::tabBarChangeHandler(Tab tab) {
    // The well shrinks from the top: for the armory it is 209 * 0.84 = 175.56 high and starts at
    // 79.44 instead of 46, while its bottom stays at 255.
    const double height = kBackground.height * (tab == Tab::Armory ? kArmoryShare : 1);
    background_->removeChildren();
    gameKit.well(background_, {kBackground.x, kBackground.bottom() - height, kBackground.width, height});
    // The scouts' cooldown timer takes this corner of the footer.
    inventory_->setVisible(tab != Tab::Scouts);

    switch (tab) {
        case Tab::OwnGear: return ownGear_->load();
        case Tab::Armory: return armory_->load();
        case Tab::Scouts: return scouts_->load();
    }
}

void SceneGear::updateUser() {
    resources_->refresh();
    inventoryLabel_->setText(warehouse.filling());
}

void SceneGear::plusButtonHandler() {
    warehouse.offerExpansion(*this, Warehouse::Offer::Asked, /*checkGold=*/true,
                             [this](const ReplyEvent& event) {
                                 libUI.popUpTip(_("gear_armory_add_inventory_success"));
                                 // The new user has to be stored before updateUser() reads the
                                 // warehouse's size from the model.
                                 model.setUser(event.value["user"]);
                                 updateUser();
                             });
}

void SceneGear::Listener1024(const ReplyEvent& event) {
    stopListening(event);
    if (!exception.throw_(event)) updateUser();
}

void SceneGear::Listener1026(const ReplyEvent& event) {
    stopListening(event);
    exception.throw_(event);
}

void SceneGear::showGuides() {
    // Outside the tutorial the step is empty and equals none of the constants, so no guide
    // appears.
    const std::optional<int> step = model.tutorialStep();
    if (step == tutorial::kBuy) showGuide(22);
    if (step == tutorial::kWear) showGuide(24);
    if (step == tutorial::kStrengthen) showGuide(30);
    if (step == tutorial::kStrengthened) showGuide(32);
}

}  // namespace kingdoms
