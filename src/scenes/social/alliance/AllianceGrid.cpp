#include "scenes/social/alliance/AllianceGrid.h"

#include "scenes/social/alliance/SceneAllianceApply.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {

using namespace allianceParts;

AllianceGrid::AllianceGrid(Stage& onStage, Client& of, const Look& look, std::function<void(int)> requestPage)
    : EntryList(onStage, of,
                {.field = "alliances",
                 .pageSize = ALLIANCE_LIST_PAGE_SIZE,
                 .view = look.view,
                 .cell = {kCell, kCell},
                 .columns = 5,
                 .gap = {14, look.rowGap},
                 .inset = look.inset,
                 .background = "image/dialog/groupCellBg.png",
                 .highlight = "image/gear/over.png",
                 .renderer = [this](ListItem* cell, const Value& entry) { allianceRenderer(cell, entry); },
                 .onTap = [this](const Value& entry) { toApplyScene(entry); },
                 .requestPage = std::move(requestPage)}),
      showsLevels_(look.showsLevels) {}

void AllianceGrid::allianceRenderer(ListItem* cell, const Value& alliance) {
    const data::Country* country = tables.countrys.find(alliance["countryId"]);
    alliance.set("kingdom", country ? Value{{"name", country->name}} : Value());
    if (alliance["badgeId"].toInt() == 0) alliance.set("badgeId", 1);

    cell->setName("alliance" + alliance["id"].asText());
    addBadge(libUI, cell, {kCell / 2, kCell / 2}, alliance["badgeId"], alliance["badgeLevel"], {kCell, 42});
    addFlag(cell, {kCell - 12, 14}, country);
    if (!showsLevels_) return;
    cell->addRect({2, kCell - 17, 37, 15}, {.fill = kBlack.withAlpha(190), .cornerRadius = 6});
    addFitted(cell, {20.5, kCell - 9.5, 33, Anchor::Center}, "Lv." + alliance["level"].asText(),
              {.size = 11, .font = Font::Bold, .color = LibUI::brightYellowColor});
}

void AllianceGrid::toApplyScene(const Value& alliance) {
    libScene.open<SceneAllianceApply>(alliance);
}

}  // namespace kingdoms
