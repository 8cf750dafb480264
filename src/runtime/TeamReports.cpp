#include "runtime/TeamReports.h"

#include "runtime/SceneBase.h"

namespace kingdoms {

void TeamReports::listenToServer() {
    reportAwaited_ = false;
    heldReport_.reset();
    client_.stage.bus().listen(events::reply(protocol::S_BATTLE_UPDATA_LIST), *this,
                               [this](const ReplyEvent& event) { Listener420(event); });
}

void TeamReports::awaitReport() {
    reportAwaited_ = true;
}

void TeamReports::reportSettled() {
    reportAwaited_ = false;
    // Later, as the wait may be settled while the scene manager is removing screens.
    client_.stage.scheduler().after(*this, 0, [this] { playHeldReport(); });
}

void TeamReports::Listener420(const ReplyEvent& event) {
    if (!event.value.has("report")) return;
    heldReport_ = event.value["report"].asText();
    playHeldReport();
}

void TeamReports::playHeldReport() {
    // Never while a playback waits for its own report.
    if (reportAwaited_ || !heldReport_) return;
    const std::string report = *std::exchange(heldReport_, std::nullopt);
    SceneBase* playback = client_.navigator.sceneBattlePVP(report);
    client_.libScene.changeInterface(client_.libScene.newInterface(), playback);
}

}  // namespace kingdoms
