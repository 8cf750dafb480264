/*
 * Shows one alliance in detail and lets a player without an alliance apply to it or withdraw. Both
 * buttons share one spot, and showApplied() decides which of them is visible. A member sees the
 * same details without buttons, and the way back also depends on membership.
 */
#include "scenes/social/alliance/SceneAllianceApply.h"

#include "scenes/social/alliance/SceneAlliance.h"
#include "scenes/social/alliance/SceneAllianceList.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {

using namespace allianceParts;

void SceneAllianceApply::init(const Value& record) {
    // Kept first, because update() and the button actions read it.
    alliance_ = record;
    addFrame(_("alliance_detail_title"));
    libComponent.returnButton({.parent = ui, .onRelease = [this] { back(); }});
    update();
    // For a member both button pointers stay null, so showApplied() must not be called after this
    // return.
    if (hasAlliance()) return;

    applyButton_ = addButton("alliance_button_apply", [this] { apply(); });
    cancelButton_ = addButton("button_cancel", [this] { cancel(); });
    // The stored list reply tells which alliance the player has applied to. Cancel is shown if it
    // is this one, and apply if it is another or none.
    showApplied(isSameId(model[protocol::S_ALLIANCE_LIST]["allianceApply"]["allianceId"], alliance_["id"]));
}

// Each button gets the same place and size, so two visible at once would cover each other.
Button* SceneAllianceApply::addButton(std::string_view key, Action action) {
    return libUI.newButton({.parent = ui,
                            .x = kContentCenter.x,
                            .y = kFooterY,
                            .width = 132,
                            .buttonColor = ButtonColor::Blue,
                            .text = _(key),
                            .onRelease = std::move(action)});
}

void SceneAllianceApply::update() {
    constexpr double kColumn = 180;
    constexpr double kWidth = 268;
    // The standard gives back the point for the badge, which the caption uses as well.
    const Point badge = addStandard(ui, {34, 66});
    addBadge(libUI, ui, badge, alliance_["badgeId"], alliance_["badgeLevel"]);
    addStandardCaption(ui, badge, alliance_["kingdom"]["name"].asText());

    addFitted(ui, {kColumn, 60, kWidth}, nameLine(alliance_), kTitle);
    addFitted(ui, {kColumn, 88, kWidth},
              alliance_["currMember"].asText() + " / " + alliance_["maxMember"].asText() +
                  _("alliance_label_member"));
    addFitted(ui, {kColumn, 110, kWidth},
              _("alliance_label_createdBy", {{"userName", alliance_["createdByName"].asText()}}));
    addFitted(ui, {kColumn, 138, kWidth}, _("alliance_motto"), kHeading);
    libUI.newTextArea({.parent = ui,
                       .x = kColumn,
                       .y = 150,
                       .width = kWidth,
                       .height = 96,
                       .text = alliance_["declaration"]});
}

void SceneAllianceApply::showApplied(bool applied) {
    applyButton_->setVisible(!applied);
    cancelButton_->setVisible(applied);
}

void SceneAllianceApply::apply() {
    const std::string message = _("alliance_button_applyMessage", {{"userName", model.getUser()["name"]}});
    // The buttons change places in the callback handed to act(), not at the tap itself. The
    // message is a translated text with the player's name filled in.
    act(protocol::C_ALLIANCE_APPLY, {{"allianceId", alliance_["id"]}, {"applyMsg", message}},
        [this] { showApplied(true); });
}

void SceneAllianceApply::cancel() {
    // Sends no alliance id, unlike apply().
    act(protocol::C_ALLIANCE_CANCEL_APPLY, {}, [this] { showApplied(false); });
}

void SceneAllianceApply::back() {
    // A member returns to the tab of all alliances in the home, other players to the separate list
    // scene.
    hasAlliance() ? libScene.open<SceneAlliance>(SceneAlliance::Tab::Alliances)
                  : libScene.open<SceneAllianceList>();
}

}  // namespace kingdoms
