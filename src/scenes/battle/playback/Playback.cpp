#include "scenes/battle/playback/Playback.h"

#include "runtime/TeamReports.h"
#include "ui/windows/WindowError.h"

namespace kingdoms {
namespace {

constexpr int kBackButton = 1;
constexpr int kSkipButton = 4;
constexpr Point kCorner{438, 294};

/// Longer than the scene manager waits, which gives up by itself on a playback that is switched to.
constexpr Millis kPatience = LibScene::kPatience + 1000;
constexpr Millis kLeavingTime = 2000;

}  // namespace

void Playback::request(std::string reportId) {
    hash = std::move(reportId);
    client.initMusic(Music::Battle);
    model.get(protocol::C_BATTLE_GET_REPORT, this, &Playback::Listener402, {{"hash", *hash}});
    client.state<TeamReports>().awaitReport();
    patience_ = after(kPatience, [this] {
        stopListening(events::reply(protocol::S_BATTLE_GET_REPORT));
        client.state<TeamReports>().reportSettled();
        showError(_("sys_network_data_lose"));
    });
}

void Playback::replay() {
    if (hash) request(*hash);
}

void Playback::Listener402(const ReplyEvent& event) {
    stopListening(event);
    patience_.cancel();
    removeNode(field_);
    if (const auto code = Exception::codeOf(event)) return showError(exception.lang(code));

    quicker_ = false;
    field_ = ui->addGroup();
    if (!play(event.value["data"], field_)) return showError(_("battle_report_unreadable"));
    if (!hash) return;
    cornerButton_ = libComponent.battlefieldButton(
        kSkipButton, {.parent = ui, .x = kCorner.x, .y = kCorner.y, .onRelease = [this] { skip(); }});
}

void Playback::showError(const std::string& message) {
    markFinished(false);
    window = libUI.openWindow<WindowError>(message);
    window->setCloseHandler(this, [this] { leave(); });
}

bool Playback::markFinished(bool won) {
    if (std::exchange(quicker_, true)) return false;
    removeNode(cornerButton_);
    if (!fun) fun = defaultReturn(won);
    return true;
}

void Playback::leave() {
    if (const Action action = fun) action();
    // Should the next screen never come, the player can try again.
    after(kLeavingTime, [this] {
        removeNode(cornerButton_);
        cornerButton_ = libComponent.battlefieldButton(
            kBackButton, {.parent = ui, .x = kCorner.x, .y = kCorner.y, .onRelease = [this] { leave(); }});
    });
}

void Playback::openCampaignMap(bool showConquest) {
    libScene.changeInterface(this, navigator.sceneBattlefield(false, showConquest),
                             {.location = {.targetView = data::SCENE_BATTLEFIELD}});
}

void Playback::removeSelf() {
    // Removed while it still waits, as the scene manager removes a screen whose replies do not come: else
    // every pushed report would stay held for the rest of the run.
    if (patience_.isActive()) {
        patience_.cancel();
        client.state<TeamReports>().reportSettled();
    }
    if (window) window->close();
}

}  // namespace kingdoms
