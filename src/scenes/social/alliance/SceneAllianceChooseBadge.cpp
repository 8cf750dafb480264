/*
 * Offers the badges of one level in a grid and shows the chosen one on the standard beside it. A
 * click on a cell goes through update, which stores the id and redraws the preview; nothing is
 * sent until OK. hasJoined_ then decides the way out: with an alliance the choice goes to the
 * server, without one it travels back to the founding scene together with the draft.
 */
#include "scenes/social/alliance/SceneAllianceChooseBadge.h"

#include <numeric>

#include "data/badges.h"
#include "scenes/social/alliance/SceneAlliance.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {

using namespace allianceParts;

void SceneAllianceChooseBadge::init(int badgeLevel, int badgeId, bool hasJoined,
                                    const AllianceDraft& cacheData) {
    // A level below 1 made a grid of a negative count, and one above the top asked for missing badges.
    badgeLevel_ = std::clamp(badgeLevel, 1, data::kTopBadgeLevel);
    hasJoined_ = hasJoined;
    cacheData_ = cacheData;

    addPanel(*this, _("alliance_badge_title"));
    const Point badge = addStandard(ui, {16, 72});
    addStandardCaption(ui, badge, _("alliance_emblem", {{"level", badgeLevel_}}));
    // The group sits on the badge's centre, so update can clear it and draw at its origin without
    // touching the standard or the caption.
    preview_ = ui->addGroup(badge.x, badge.y);
    addGrid();
    libComponent.okButton({.parent = ui, .x = 340, .y = kFooterY + 3, .onRelease = [this] { confirm(); }});
    libComponent.cancelButton({.parent = ui, .x = 430, .y = kFooterY + 3, .onRelease = [this] { cancel(); }});
    // Comes last because it draws into preview_, at the clamped level.
    update(badgeId);
}

void SceneAllianceChooseBadge::addGrid() {
    std::vector<int> offered(data::badgeCount(badgeLevel_));
    // Badge ids start at 1: a count of 3 offers 1, 2 and 3.
    std::iota(offered.begin(), offered.end(), 1);
    libUI.newList<int>({
        .parent = ui,
        .x = 152,
        .y = 37,
        .width = 310,
        .height = 230,
        .cellWidth = kCell,
        .cellHeight = kCell,
        .columns = 4,
        .gapX = 8,
        .gapY = 8,
        .data = std::move(offered),
        .selectable = true,
        .name = "badges",
        .renderer = [this](ListItem* cell, int badgeId) { badgeRenderer(cell, badgeId); },
        .clickHandler = [this](const ListEvent<int>& event) { update(event.data); },
    });
}

void SceneAllianceChooseBadge::badgeRenderer(ListItem* cell, int badgeId) {
    constexpr Placement kWhole{.point = Anchor::TopLeft, .width = kCell, .height = kCell};
    cell->addImage("image/dialog/groupCellBg.png", kWhole);
    addBadge(libUI, cell, {kCell / 2, kCell / 2}, badgeId, badgeLevel_, {kCell, 45});
    cell->addSelectedObject(cell->addImage("image/gear/over.png", kWhole));
    cell->addOverObject(cell->addImage("image/gear/over.png", kWhole));
}

void SceneAllianceChooseBadge::update(int badgeId) {
    badgeId_ = badgeId;
    preview_->removeChildren();
    addBadge(libUI, preview_, {}, badgeId, badgeLevel_);
}

void SceneAllianceChooseBadge::confirm() {
    // Before the founding there is no alliance to change on the server, so the id is only handed
    // on.
    if (!hasJoined_) return confirmToFoundScene();
    act(protocol::C_ALLIANCE_CHANGE_BADGE, {{"badgeId", badgeId_}}, [this] { confirmToAllianceInfo(); });
}

void SceneAllianceChooseBadge::cancel() {
    if (hasJoined_) return confirmToAllianceInfo();
    // cacheData_ puts the typed name and motto back into the fields.
    libScene.open<SceneAllianceFound>(/*badgeId=*/1, cacheData_);
}

void SceneAllianceChooseBadge::confirmToFoundScene() {
    libScene.open<SceneAllianceFound>(badgeId_, cacheData_);
}

void SceneAllianceChooseBadge::confirmToAllianceInfo() {
    libScene.open<SceneAlliance>();
}

}  // namespace kingdoms
