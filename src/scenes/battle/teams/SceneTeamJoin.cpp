/*
 * Lists the open teams of all armies and keeps the list current by asking again after a team-list
 * update. A reply that names a team of the player's own leads to its lobby; otherwise the teams
 * become rows for the shared list, or a label says that there are none.
 */
#include "scenes/battle/teams/SceneTeamJoin.h"

#include "scenes/battle/teams/SceneBattleTeamAttack.h"

namespace kingdoms {
namespace {

constexpr int kOrderCooling = 5;

}  // namespace

void SceneTeamJoin::init() {
    request();
    addFrame(_("battle_team_list"));
    noTeamLabel_ =
        ui->addText(_("battle_team_nofound"), {}, {.color = LibUI::darkGoldColor, .shadow = kBlack});
    noTeamLabel_->place(Anchor::Center, kContentCenter.x, 122);
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});
    listen(protocol::S_BATTLE_UPDATA_LIST, &SceneTeamJoin::Listener420);
}

void SceneTeamJoin::request() {
    model.get(protocol::C_BATTLE_GET_TEAMLIST, this, &SceneTeamJoin::Listener452);
}

void SceneTeamJoin::Listener452(const ReplyEvent& event) {
    stopListening(event);
    // Set even when the reply is a refusal, so that a later update can ask again. Updates that
    // come before the first reply are ignored, since that request is still under way.
    initDone_ = true;
    if (event.value["ret"].asInt() != 0) return;
    if (const data::Army* army = armyOfOwnTeam(event.value))
        return SceneBattleTeamAttack::enter(*this, *army, army->memberLimit())->loadTeam();

    std::vector<Row> rows;
    for (const Value& team : event.value["teams"].items()) {
        // The heading and the member limit both come from the army table, so a team whose army is
        // not found there gets no row.
        if (const data::Army* army = tables.battleArmyTable.find(team["armyId"]))
            rows.push_back(
                {team, team["captainName"].asText() + "   VS   " + army->name, army->memberLimit()});
    }
    noTeamLabel_->setVisible(rows.empty());
    showTeams(std::move(rows));
    // showTeams has just added a new list to the same parent, which would otherwise lie over the
    // label.
    noTeamLabel_->toFront();
}

const data::Army* SceneTeamJoin::armyOfOwnTeam(const Value& reply) const {
    return tables.battleArmyTable.find(SceneBattleTeamAttack::ownTeam(reply)["armyId"]);
}

void SceneTeamJoin::Listener420(const ReplyEvent& /*event*/) {
    if (initDone_) request();
}

bool SceneTeamJoin::offerRemedy(int ret) {
    // Returning true tells the base class that the refusal is dealt with, so it skips the general
    // error handling.
    if (ret != kOrderCooling) return false;
    libComponent.quickFinish(this, model.getCooldownTime(data::COOLDOWN_ORDER));
    return true;
}

}  // namespace kingdoms
