/*
 * Runs the waiting room of a farm war on top of WarRoom: it asks for the room's data, fills the
 * room or reports why it can't, and follows the pushes for team changes and for the start of the
 * battle, after which the world scene comes next.
 */
#include "scenes/battle/rooms/SceneBattlePVPMine.h"

#include "ui/windows/WindowError.h"

namespace kingdoms {
namespace {

/// The error texts of the room's first reply are keyed by this plus `ret`.
constexpr std::int64_t kInfoCodes = 424'000;

}  // namespace

void SceneBattlePVPMine::init() {
    addScenery();
    model.get(protocol::C_BATTLE_GET_INFO, this, &SceneBattlePVPMine::Listener424);
    listen(protocol::S_BATTLE_FARM_TEAM_REFRESH, &SceneBattlePVPMine::Listener426);
    listen(protocol::S_BATTLE_WAIT_OVER, &SceneBattlePVPMine::Listener434);
}

void SceneBattlePVPMine::Listener424(const ReplyEvent& event) {
    stopListening(event);
    // A positive `ret` leaves the room unfilled, and closing the error window leads to the
    // activity scene. A `ret` of 3 shows the text of "exception_424003".
    if (const Value ret = event.value["ret"]; ret.asNumber() > 0) {
        const std::int64_t code = kInfoCodes + std::int64_t{ret.asInt()};
        libUI.openWindow<WindowError>(_("exception_" + std::to_string(code)))->setCloseHandler(this, [this] {
            libScene.changeInterface(this, navigator.sceneActivity());
        });
        return;
    }
    showRoom(event.value, findPlayer(event.value["attackers"]),
             {.countKey = "battle_area_troop_num",
              .countdownKey = "battle_area_second_title",
              .cheerKey = "battle_area_inspire_title",
              .cooldown = data::COOLDOWN_FARM_INSPIRE});
}

void SceneBattlePVPMine::cheer(bool useGold) {
    model.get(protocol::C_BATTLE_INSPIRE, this, &SceneBattlePVPMine::Listener430, {{"useGold", useGold}});
}

void SceneBattlePVPMine::Listener434(const ReplyEvent& event) {
    // The world info is dropped from the model before the playback, ahead of the world scene that
    // follows it.
    model.del(protocol::S_WORLD_GETINFO);
    playBattle(event.value, [](Navigator& screens) { return screens.sceneWorld(); });
}

}  // namespace kingdoms
