/*
 * Builds the battle playback scenes and hands each one the callback `fun`.
 */
#include "app/AppNavigator.h"
#include "scenes/battle/playback/SceneBattlePVP.h"
#include "scenes/battle/playback/SceneSinglePVE.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneSinglePVE(const std::string& hash, Action fun) {
    return client_.libScene.build<SceneSinglePVE>(hash, std::move(fun));
}

// Plays a report that is already at hand: the reply goes straight to the scene's listener, as a
// battle report reply event. `fun` is set first, so the listener already finds it in place.
SceneBase* AppNavigator::sceneTutorialBattle(const Value& reply, Action fun) {
    auto* playback = client_.libScene.make<SceneSinglePVE>();
    playback->fun = std::move(fun);
    playback->Listener402({events::reply(protocol::S_BATTLE_GET_REPORT), reply});
    return playback;
}

SceneBase* AppNavigator::sceneBattlePVP(const std::string& hash, Action fun, bool showWindow) {
    auto* playback = client_.libScene.build<SceneBattlePVP>(hash, showWindow);
    playback->fun = std::move(fun);
    return playback;
}

}  // namespace kingdoms
