/*
 * Ends the listening for a reply, then either stores it in the model or, when it is refused, opens
 * the alliance list.
 */
#include "scenes/social/alliance/AlliancePage.h"

#include "scenes/social/alliance/SceneAllianceList.h"

namespace kingdoms {

bool AlliancePage::store(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) {
        toListScene();
        return false;
    }
    model.set(event);
    return true;
}

void AlliancePage::toListScene() {
    libScene.open<SceneAllianceList>();
}

}  // namespace kingdoms
