/*
 * Shows a member's sheet with the actions open to the player: hand over the leadership, write a
 * mail, and one of expel, quit or dismiss. Apart from the mail, these wait for a confirmation
 * before act sends the request. init keeps the record first, since addActions and the later
 * handlers read it.
 */
#include "scenes/social/alliance/SceneAllianceMember.h"

#include "scenes/social/alliance/SceneAlliance.h"
#include "scenes/social/alliance/SceneAllianceList.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {

using namespace allianceParts;

void SceneAllianceMember::init(const Value& record) {
    memberData_ = record;
    addSheet({.title = _("alliance_member_title"),
              .user = record["user"],
              .allianceName = memberList()["allianceName"].asText(),
              .remark = tables.allianceOfficiaInfo.nameOf(record["officialId"]),
              .contribute = record["contribute"]});
    addActions();
    libComponent.returnButton({.parent = ui, .onRelease = [this] { back(); }});
}

void SceneAllianceMember::addActions() {
    const Value playerId = model.getUser()["id"];
    // isSameId is false when an id is missing, so an absent userId or adminId makes the player
    // neither this member nor the leader.
    const bool isSelf = isSameId(memberData_["userId"], playerId);
    const bool isLeader = isSameId(alliance()["adminId"], playerId);
    // Counts the entries that are objects and passes over anything else in the list.
    const bool isAlone =
        std::ranges::count_if(memberList()["allianceMembers"].items(), &Value::isObject) == 1;

    // The button is there for everyone, but enabled only with the trans_chief permission and on
    // another member's sheet.
    addAction(0, "alliance_button_handOver", ButtonColor::Blue, [this] {
        handover();
    })->setEnabled(memberList()["perm"]["trans_chief"] == Value(true) && !isSelf);
    addAction(1, "alliance_button_mail", ButtonColor::Blue, [this] { mail(); });
    // Slot 2 holds at most one action. A leader expels others and a plain member quits; a leader
    // on their own sheet may dismiss the alliance when alone in it, and gets no button while
    // others remain.
    if (isLeader && !isSelf) {
        addAction(2, "alliance_button_kickOut", ButtonColor::Red, [this] { kickout(); });
    } else if (isSelf && !isLeader) {
        addAction(2, "alliance_button_quit", ButtonColor::Red, [this] { quit(); });
    } else if (isLeader && isAlone) {
        addAction(2, "alliance_button_dismiss", ButtonColor::Red, [this] { dismiss(); });
    }
}

void SceneAllianceMember::handover() {
    const Value name = memberData_["userName"];
    libUI.newConfirm(this, _("alliance_confirm_transfer", {{"userName", name}}), [this, name] {
        act(protocol::C_ALLIANCE_TRAN_CHIEF, {{"transferToName", name}}, [this] {
            // The members' tab does not ask for the information again: still naming the player as the
            // leader, it offered the ex-leader to expel the heir, and no way to leave.
            alliance().set("adminId", memberData_["userId"]);
            back();
        });
    });
}

void SceneAllianceMember::mail() {
    // Captures libScene and not this, because it is meant to run after the mail scene has replaced
    // this one.
    const auto toMembers = [&scenes = libScene] { scenes.open<SceneAlliance>(SceneAlliance::Tab::Members); };
    libScene.changeInterface(this,
                             navigator.sceneComposeMail(memberData_["user"]["name"].asText(), toMembers));
}

void SceneAllianceMember::kickout() {
    libUI.newConfirm(this, _("alliance_confirm_kickOut"), [this] {
        act(protocol::C_ALLIANCE_KICK_USER,
            {{"userId", Value::array({memberData_["userId"]})},
             {"page", pageOf(protocol::S_ALLANCE_USER_LIST)}},
            [this] { back(); });
    });
}

void SceneAllianceMember::confirmLeaving(std::string_view key, int op) {
    libUI.newConfirm(this, _(key),
                     [this, op] { act(op, {}, [this] { libScene.open<SceneAllianceList>(); }); });
}

void SceneAllianceMember::back() {
    // Without an alliance there is no members' tab to return to.
    if (model.getUser()["allianceId"].asInt() == 0) return libScene.open<SceneAllianceList>();
    libScene.open<SceneAlliance>(SceneAlliance::Tab::Members);
}

}  // namespace kingdoms
