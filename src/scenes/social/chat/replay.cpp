/*
 * Lays a battle playback over a screen; both kinds share one ending, which removes the overlay,
 * sets up the music again and then runs the caller's action.
 */
#include "scenes/social/chat/replay.h"

namespace kingdoms {

void replayOver(SceneBase& screen, const std::string& reportId, Action onReturn) {
    // Two playbacks would both take the first report that comes.
    screen.libScene.removeOverlays();
    const Action fun = screen.guard([&screen, onReturn = std::move(onReturn)] {
        screen.libScene.removeOverlays();
        screen.client.initMusic();
        if (onReturn) onReturn();
    });
    // T123 plays as PVP, 123 as PVE.
    screen.libScene.overlay(reportId.starts_with('T') ? screen.navigator.sceneBattlePVP(reportId, fun)
                                                      : screen.navigator.sceneSinglePVE(reportId, fun));
}

}  // namespace kingdoms
