/*
 * Shows alliances as a paged grid of badges with name plates, and opens the tapped one. Paging,
 * layout and taps are left to EntryList, which is configured once in the constructor and calls
 * back into allianceRenderer and toApplyScene. The caller's Look decides the placing and whether
 * levels appear, and its requestPage fetches the pages.
 */
#include "scenes/social/alliance/AllianceGrid.h"

#include "scenes/social/alliance/SceneAllianceApply.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

constexpr Rect kLevelPlate{1, 45, 32, 13};
/// It reaches into the gaps around the cell, and so leaves the badge clear.
constexpr Rect kNamePlate{-4, 58, kCell + 8, 16};

// Draws the box before the text so that the text lies on it. The text is fitted to 5 less than the
// plate's width, which leaves 27 on the level plate.
void addPlate(Group* cell, const Rect& plate, const std::string& text, Color color) {
    cell->addRect(
        plate,
        {.fill = {16, 10, 8, 230}, .stroke = {190, 150, 80, 220}, .strokeWidth = 0.5, .cornerRadius = 6});
    addFitted(cell, {plate.center().x, plate.center().y, plate.width - 5, Anchor::Center}, text,
              {.size = 11, .font = Font::Bold, .color = color});
}

}  // namespace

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
    // The country may be unknown; the entry then gets an empty kingdom, and addFlag is passed a
    // null country.
    const data::Country* country = tables.countrys.find(alliance["countryId"]);
    alliance.set("kingdom", country ? Value{{"name", country->name}} : Value());
    // A badgeId of 0 is replaced by 1, and this has to happen before addBadge reads it. A missing
    // badgeId is not 0 and stays as it is.
    if (alliance["badgeId"].toInt() == 0) alliance.set("badgeId", 1);

    cell->setName("alliance" + alliance["id"].asText());
    addBadge(libUI, cell, {kCell / 2, kCell / 2}, alliance["badgeId"], alliance["badgeLevel"], {kCell, 42});
    addFlag(cell, {kCell - 12, 14}, country);
    if (showsLevels_) addPlate(cell, kLevelPlate, "Lv." + alliance["level"].asText(), LibUI::goldColor);
    addPlate(cell, kNamePlate, alliance["name"].asText(), LibUI::brightYellowColor);
}

void AllianceGrid::toApplyScene(const Value& alliance) {
    libScene.open<SceneAllianceApply>(alliance);
}

}  // namespace kingdoms
