/*
 * Collects a name, a motto and a badge, and asks the server to found the alliance with them. The
 * badge is picked in another scene: typed carries the fields' text there as a draft, and init
 * fills new fields from it on the way back. The OK button leads to found, which checks the fields
 * before it sends anything.
 */
#include "scenes/social/alliance/SceneAllianceFound.h"

#include "scenes/social/alliance/SceneAlliance.h"
#include "scenes/social/alliance/SceneAllianceChooseBadge.h"
#include "scenes/social/alliance/SceneAllianceList.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

constexpr int kPrice = 100;

}  // namespace

void SceneAllianceFound::init(int badgeId, const AllianceDraft& cacheData) {
    // Set before addBadgeChoice, which draws this badge.
    badgeId_ = badgeId;
    addPanel(*this);
    addPriceBar();
    addBadgeChoice();
    nameField_ = addField("alliance_name", 64, 40, cacheData.name);
    mottoField_ = addField("alliance_motto", 136, 115, cacheData.motto);
    libComponent.okButton({.parent = ui, .x = 340, .y = kFooterY + 3, .onRelease = [this] { found(); }});
    libComponent.cancelButton(
        {.parent = ui, .x = 430, .y = kFooterY + 3, .onRelease = [this] { toAllianceListScene(); }});
}

void SceneAllianceFound::addPriceBar() {
    const auto addExploit = [this](double x, const Value& amount, const char* plate) {
        libComponent.iconLabel({.parent = ui,
                                .x = x,
                                .y = 5,
                                .frame = icon::kExploit,
                                .bgImgPath = plate,
                                .text = amount,
                                .textColor = LibUI::goldColor,
                                .offset = 2});
    };
    const Text* caption = addFitted(ui, {16, 15, 260}, _("alliance_found"), kHeading);
    // The price starts 4 to the right of the caption's measured edge, so it follows the caption
    // whatever its translated length: an edge at 120 puts it at 124.
    addExploit(caption->boundsInParent().right() + 4, kPrice, "");
    addExploit(372, model.getUser()["exploit"], "image/dialog/resBg.png");
}

void SceneAllianceFound::addBadgeChoice() {
    const Point badge = addStandard(ui, {20, 46});
    // Shown on the ground of level 1, the same level toElementChangeScent asks the chooser for.
    addBadge(libUI, ui, badge, badgeId_, 1);
    libUI.newButton({.parent = ui,
                     .x = badge.x,
                     .y = 228,
                     .width = 110,
                     .height = 45,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("alliance_changeEmblem"),
                     .onRelease = [this] { toElementChangeScent(); }});
}

TextInput* SceneAllianceFound::addField(std::string_view key, double y, double height,
                                        const std::string& text) {
    constexpr double kLeft = 162;
    constexpr double kWidth = 295;
    // The caption stands 13 above its field: at 51 for the name at 64, at 123 for the motto at
    // 136.
    addFitted(ui, {kLeft, y - 13, kWidth}, _(key), kHeading);
    return libUI.newTextInput(
        {.parent = ui, .x = kLeft, .y = y, .width = kWidth, .height = height, .text = text, .root = this});
}

void SceneAllianceFound::found() {
    const auto [name, motto] = typed();
    // One empty field is enough to stop here, with an alert and no request.
    if (name.empty() || motto.empty()) {
        libUI.newAlert(_("alliance_found_alert_inputError"));
        return;
    }
    act(protocol::C_ALLIANCE_FOUND, {{"name", name}, {"declaration", motto}, {"badgeId", badgeId_}},
        [this] { libScene.open<SceneAlliance>(); });
}

void SceneAllianceFound::toElementChangeScent() {
    // hasJoined false makes the chooser come back here rather than change an existing alliance's
    // badge.
    libScene.open<SceneAllianceChooseBadge>(/*badgeLevel=*/1, /*badgeId=*/1, /*hasJoined=*/false, typed());
}

void SceneAllianceFound::toAllianceListScene() {
    libScene.open<SceneAllianceList>();
}

}  // namespace kingdoms
