/*
 * Lays out the result of a lane battle from the parts of ResultWindow, with a reward or a failure
 * line, and calls initMusic() before it leaves.
 */
#include "scenes/battle/playback/PvpResultWindow.h"

namespace kingdoms {

void PvpResultWindow::init() {
    addBanner(result_.winner);
    if (result_.isWon()) {
        addReward();
    } else {
        addFailure(110);
    }
    addButtons(185, [this] {
        client.initMusic();
        leave();
    });
}

void PvpResultWindow::addReward() {
    addHeading("battle_pve_reward_title", 128, 58);
    addPrize("image/battlefield/exploit.png", {70, 110});
    addAmount(result_.exploit, {86, 115});
    if (result_.hasFragment) addPrize("image/battlefield/fragment.png", {155, 100});
    // A fragment fills the slot at 155, so the gear moves to 238.
    addGear(result_.gearId, {result_.hasFragment ? 238 : 155, 110});
    if (result_.silver > 0) {
        addPrize("image/battlefield/silver.png", {155, 100});
        addAmount(result_.silver, {170, 115});
    }
}

}  // namespace kingdoms
