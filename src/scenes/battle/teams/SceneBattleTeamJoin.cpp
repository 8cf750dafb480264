/*
 * Lists the open teams of one army, first from the rows handed to init and later from the server.
 * A team-list update serves purely as a signal: Listener420 asks for the group info again, and
 * Listener406 either redraws the list or, once the player belongs to a team, changes to the lobby.
 */
#include "scenes/battle/teams/SceneBattleTeamJoin.h"

#include "scenes/battle/teams/SceneBattleTeamAttack.h"
#include "scenes/battle/teams/SceneBattleTeamInfo.h"

namespace kingdoms {

void SceneBattleTeamJoin::init(const data::Army& army, const Value& teams, int maxMember) {
    army_ = &army;
    maxMember_ = maxMember;
    listen(protocol::S_BATTLE_UPDATA_LIST, &SceneBattleTeamJoin::Listener420);

    addFrame(army.nameWithLevel(), {.color = LibUI::darkYellowColor});
    show(teams);
    libComponent.returnButton(
        {.parent = ui, .onRelease = [this] { libScene.open<SceneBattleTeamInfo>(*army_); }});
}

void SceneBattleTeamJoin::show(const Value& teams) {
    std::vector<Row> rows;
    // The captain's name is the heading here, as all rows belong to the same army and share its
    // member limit.
    for (const Value& team : teams.items()) rows.push_back({team, team["captainName"].asText(), maxMember_});
    showTeams(std::move(rows));
}

void SceneBattleTeamJoin::Listener420(const ReplyEvent& /*event*/) {
    model.get(protocol::C_BATTLE_GET_GROUP_INFO, this, &SceneBattleTeamJoin::Listener406,
              {{"armyId", army_->army_id}});
}

void SceneBattleTeamJoin::Listener406(const ReplyEvent& event) {
    stopListening(event);
    const Value& reply = event.value;
    // A refused refresh is dropped without a message, and the rows already on screen stay.
    if (reply["ret"].asInt() != 0) return;
    if (reply["myTeamId"].asNumber() != 0)
        return SceneBattleTeamAttack::enter(*this, *army_, maxMember_)->loadTeam();

    maxMember_ = reply["maxMember"].asInt(data::Army::kDefaultMaxNumber);
    show(reply["teams"]);
}

}  // namespace kingdoms
