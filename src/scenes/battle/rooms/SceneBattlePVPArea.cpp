/*
 * Runs the waiting room of a city war on top of WarRoom: it asks for the teams, fills the room
 * from the reply, and follows the pushes for team changes and for the start of the battle, after
 * which the main scene comes next.
 */
#include "scenes/battle/rooms/SceneBattlePVPArea.h"

namespace kingdoms {

void SceneBattlePVPArea::init() {
    addScenery();
    model.get(protocol::C_BATTLE_GETTEAMINFO, this, &SceneBattlePVPArea::Listener436);
    listen(protocol::S_BATTLE_AREA_TEAM_FRESH, &SceneBattlePVPArea::Listener438);
    listen(protocol::S_BATTLE_AREA_WAIT_OVER, &SceneBattlePVPArea::Listener446);
}

void SceneBattlePVPArea::Listener436(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    const Value attacker = findPlayer(event.value["attackers"]);
    // The player may be on either side, so the defenders are searched when the attackers don't
    // hold him. If neither list does, the record is absent and the bonuses read 0.
    showRoom(event.value, attacker.isPresent() ? attacker : findPlayer(event.value["defenders"]),
             {.countKey = "battle_mine_troop_num",
              .countdownKey = "battle_mine_second_title",
              .cheerKey = "battle_mine_inspire_title",
              .cooldown = data::COOLDOWN_AREA_INSPIRE});
}

void SceneBattlePVPArea::cheer(bool useGold) {
    model.get(protocol::C_BATTLE_AREA_INSPIRE, this, &SceneBattlePVPArea::Listener442,
              {{"useGold", useGold}});
}

void SceneBattlePVPArea::Listener446(const ReplyEvent& event) {
    stopListening(event);
    playBattle(event.value, [](Navigator& screens) { return screens.sceneMain(); });
}

}  // namespace kingdoms
