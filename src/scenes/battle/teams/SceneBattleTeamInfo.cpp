/*
 * Shows an army that is fought by a team and offers to join or found one. init sends two requests
 * and draws the page without waiting; the replies then fill the labels by name, one with the
 * army's numbers, the other with troop count and member requirement. The second reply also
 * supplies the teams and the member limit that the buttons hand on, or sends a player who already
 * has a team straight to the lobby.
 */
#include "scenes/battle/teams/SceneBattleTeamInfo.h"

#include <fmt/core.h>

#include "scenes/battle/teams/SceneBattleTeamAttack.h"
#include "scenes/battle/teams/SceneBattleTeamFound.h"
#include "scenes/battle/teams/SceneBattleTeamJoin.h"

namespace kingdoms {
namespace {

// Between the frame's foot and the hint line below the buttons.
constexpr double kButtonRow = 278;
constexpr double kButtonHeight = 30;
constexpr double kHintRow = 305;
constexpr Color kTroopColor{255, 174, 0};
constexpr Color kRequirementColor{255, 232, 0};
constexpr int kMaxStreak = 3;

}  // namespace

void SceneBattleTeamInfo::init(const data::Army& row) {
    model.get(protocol::C_CAMPAIPN_ARMY_INFO, this, &SceneBattleTeamInfo::Listener504,
              {{"armyId", row.army_id}});
    model.get(protocol::C_BATTLE_GET_GROUP_INFO, this, &SceneBattleTeamInfo::Listener406,
              {{"armyId", row.army_id}});

    addArmy(row, row.nameWithLevel(), "common_reward");
    addFacts();
    addButtons();
}

void SceneBattleTeamInfo::addFacts() {
    addBox(46, 80);
    addBoundLabel({kTextColumn, 53}, "troopNum", kTroopColor);
    ui->addText(_("battle_enemyArmies"), {kTextColumn + 22, 53}, {.color = LibUI::brightYellowColor});
    addFact({kTextColumn, 76}, "battle_maxStreak", "maxStreak", LibUI::blueColor, 20);
    // The streak is a constant of this screen, so it is filled in here and needs no reply.
    setValue({{"maxStreak", kMaxStreak}});
    addFact({kTextColumn, 99}, "battle_remaining", "number", LibUI::blueColor, 30);

    addBox(131, 32);
    addFact({kTextColumn, 137}, "battle_teamRequirement", "requirement", kRequirementColor);
}

// Both handlers read teams_ and maxMember_ on release, not now, so they pass on what the group
// reply has stored by then. Before that reply the team list is still absent and the limit is the
// default.
void SceneBattleTeamInfo::addButtons() {
    libUI.newButton(
        {.parent = ui,
         .x = 180,
         .y = kButtonRow,
         .width = 110,
         .height = kButtonHeight,
         .text = _("battle_join"),
         .onRelease = [this] { libScene.open<SceneBattleTeamJoin>(army(), teams_, maxMember_); }});
    libUI.newButton({.parent = ui,
                     .x = 300,
                     .y = kButtonRow,
                     .width = 110,
                     .height = kButtonHeight,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("battle_found"),
                     .onRelease = [this] { libScene.open<SceneBattleTeamFound>(army(), maxMember_); }});
    ui->addText(_("battle_join_desc"), {}, {.size = 11, .color = LibUI::darkGoldColor, .shadow = kBlack})
        ->place(Anchor::Center, kContentCenter.x, kHintRow);
}

void SceneBattleTeamInfo::Listener504(const ReplyEvent& event) {
    if (!exception.throw_(event)) showNumbers(event.value);
}

void SceneBattleTeamInfo::Listener406(const ReplyEvent& event) {
    if (exception.throw_(event)) return;

    const Value& reply = event.value;
    // Read before the team check because the lobby needs the limit too; a reply without one falls
    // back to the default.
    maxMember_ = reply["maxMember"].asInt(data::Army::kDefaultMaxNumber);
    if (reply["myTeamId"].asNumber() != 0)
        return SceneBattleTeamAttack::enter(*this, army(), maxMember_)->askForUpdate();

    teams_ = reply["teams"];
    // With minMember 3 and maxMember 5 the text starts "3 - 5", followed by the word for players
    // and, where it applies, the same-country note.
    std::string requirement =
        fmt::format("{} - {} {}", reply["minMember"].asInt(), maxMember_, _("battle_game_player"));
    if (reply["onlySameCountry"] == Value(true)) requirement += " " + _("battle_same_country");
    setValue({{"troopNum", reply["troopNum"]}, {"requirement", requirement}});
}

}  // namespace kingdoms
