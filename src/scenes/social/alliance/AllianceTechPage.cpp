/*
 * Shows the alliance's technologies in a grid, next to the player's silver. Opening the tab
 * redraws what is stored and asks for page 1; the reply is stored and both parts are filled again
 * from the model.
 */
#include "scenes/social/alliance/AllianceTechPage.h"

#include "scenes/social/alliance/SceneAllianceResearch.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

// Fills two rows of five. With gaps of 10 and 20 these take 415 by 170, which fits the view of 425
// by 180.
constexpr int kTechCount = 10;
constexpr double kTechCell = 75;

}  // namespace

AllianceTechPage::AllianceTechPage(Stage& onStage, Screen& home) : AlliancePage(onStage, home) {
    addFitted(this, {34, 56, 305}, _("alliance_tech_hint"), kHeading);
    silver_ = libComponent.silverBar({.parent = this, .x = 349, .y = 46, .user = model.getUser()});
    // No requestPage is given, so the grid never asks for a second page.
    grid_ = add<EntryList>(
        client, EntryListOptions{
                    .field = "allianceTeches",
                    .pageSize = kTechCount,
                    .view = {32, 80, 425, 180},
                    .cell = {kTechCell, kTechCell},
                    .columns = 5,
                    .gap = {10, 20},
                    .background = "image/icon/iconBg.png",
                    .highlight = "image/gear/over.png",
                    .renderer = [this](ListItem* cell, const Value& tech) { techRenderer(cell, tech); },
                    .onTap = [this](const Value& tech) { libScene.open<SceneAllianceResearch>(tech); },
                });
}

void AllianceTechPage::open() {
    // Skipped on the first visit, when there is no grid to refresh yet.
    if (grid_->isDrawn()) updateTechList();
    request(protocol::C_ALLANCE_GET_TECHES, &AllianceTechPage::Listener1242, {{"page", 1}});
}

void AllianceTechPage::updateTechList() {
    // The silver comes from the user in the model, not from the technology reply.
    silver_->setValue(model.getUser()["currSilver"], model.getUser()["maxSilver"]);
    grid_->show(model[protocol::S_ALLANCE_GET_TECHES]);
}

void AllianceTechPage::techRenderer(ListItem* cell, const Value& tech) {
    addTechIcon(libUI, cell, {kTechCell / 2, kTechCell / 2}, tech["typeId"], kCell);
    addFitted(cell, {kTechCell - 8, kTechCell - 13, 58, Anchor::CenterRight}, "Lv." + tech["level"].asText(),
              {.size = 12, .font = Font::Bold, .shadow = kBlack});
    // Just an exact 1 earns the mark; a technology with another value is finished here.
    if (tech["isDefault"].toInt() != 1) return;
    libUI.getIconSprite(
        {.parent = cell, .x = 15, .y = 15, .frame = icon::kDefaultTechnology, .name = "defaultTech"});
}

void AllianceTechPage::Listener1242(const ReplyEvent& event) {
    if (store(event)) updateTechList();
}

}  // namespace kingdoms
