/*
 * Shows one applicant's sheet, and sends the player's acceptance or rejection through the shared
 * answer, after which the members' tab opens.
 */
#include "scenes/social/alliance/SceneAllianceApplyMember.h"

#include "scenes/social/alliance/SceneAlliance.h"

namespace kingdoms {

void SceneAllianceApplyMember::init(const Value& record) {
    // The buttons act long after init has returned, so the record is kept: answer takes the
    // applicant's userId from it when one is released.
    memberData_ = record;
    addSheet({.title = _("alliance_applicant_title"),
              .user = record["user"],
              .remark = record["applyMsg"].asText(),
              .contribute = record["member"]["contribute"]});
    addAction(0, "button_accept", ButtonColor::Red, [this] { accept(); });
    addAction(1, "button_reject", ButtonColor::Red, [this] { reject(); });
    libComponent.returnButton({.parent = ui, .onRelease = [this] { back(); }});
}

void SceneAllianceApplyMember::answer(int op) {
    act(op, {{"userId", memberData_["userId"]}, {"page", pageOf(protocol::S_ALLIANCE_APPLY_LIST)}},
        [this] { back(); });
}

void SceneAllianceApplyMember::back() {
    libScene.open<SceneAlliance>(SceneAlliance::Tab::Members);
}

}  // namespace kingdoms
