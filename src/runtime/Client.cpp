/*
 * Builds the long-lived parts of the application, hands them out through one Client, and runs its
 * sounds, music and network check. Client::Parts owns the objects, and references in Client point
 * into it. Stored values decide whether clicks and music play, and musicName_ carries the current
 * track from one initMusic call to the next.
 */
#include "runtime/Client.h"

#include "base/log.h"
#include "data/Tables.h"
#include "engine/Stage.h"
#include "runtime/DBHelper.h"
#include "runtime/Exception.h"
#include "runtime/I18n.h"
#include "runtime/LibLogin.h"
#include "runtime/LibScene.h"
#include "runtime/LibSocket.h"
#include "runtime/LibStore.h"
#include "runtime/Model.h"
#include "runtime/Navigator.h"
#include "runtime/Utils.h"

namespace kingdoms {
namespace {

constexpr std::string_view kClickSound = "soundClick.wav";
constexpr std::string_view kBackgroundMusic = "soundBg.mp3";
constexpr std::string_view kFightMusic = "soundFight.mp3";

}  // namespace

/// These are made before the client's own members are, so their constructors only keep the reference.
struct Client::Parts {
    Parts(Client& client, Stage& stage, const Settings& settings)
        : tables(data::Tables::load(stage.device().resources)),
          i18n(tables.texts, settings.SERVER),
          utils(client),
          exception(client),
          model(client, tables.consume_statics),
          dbHelper(*stage.platform().keyStore),
          libSocket(client),
          libLogin(client),
          libScene(client),
          libStore(client, stage.device().documents) {}

    // Has to stay the first member, because i18n and model are built from it.
    data::Tables tables;
    I18n i18n;
    Utils utils;
    Exception exception;
    Model model;
    DBHelper dbHelper;
    LibSocket libSocket;
    LibLogin libLogin;
    LibScene libScene;
    LibStore libStore;
};

Client::Client(Stage& onStage, Navigator& withNavigator, Settings withSettings)
    : parts_(std::make_unique<Parts>(*this, onStage, withSettings)),
      stage(onStage),
      navigator(withNavigator),
      settings(std::move(withSettings)),
      tables(parts_->tables),
      i18n(parts_->i18n),
      utils(parts_->utils),
      exception(parts_->exception),
      model(parts_->model),
      dbHelper(parts_->dbHelper),
      libSocket(parts_->libSocket),
      libLogin(parts_->libLogin),
      libScene(parts_->libScene),
      libStore(parts_->libStore) {}

Client::~Client() {
    // Runs while parts_ and the other members still exist; they are destroyed only after this
    // body.
    retire();
}

void Client::prepareSounds() const {
    stage.platform().audio->prepareSound(stage.device().resources / kClickSound);
}

void Client::playClick() const {
    if (playSound) stage.platform().audio->playSound(stage.device().resources / kClickSound);
}

void Client::initMusic(Music kind) {
    const std::string click = utils.getSysValue("click");
    // With nothing stored yet, clicks are on, and that default is written back.
    if (click.empty()) utils.setSysValue("click", "true");
    playSound = click.empty() || click == "true";

    platform::Audio& audio = *stage.platform().audio;
    if (utils.getSysValue("music") == "false") {
        audio.stopAll();
        // Forgetting the track lets the same one start again once music is back on; the comparison
        // below would skip it otherwise.
        musicName_ = {};
        return;
    }
    const std::string_view track = kind == Music::Battle ? kFightMusic : kBackgroundMusic;
    if (musicName_ == track) return;
    // The view stays valid because both track names are constants.
    musicName_ = track;
    audio.playMusic(stage.device().resources / track);
}

void Client::networkCheck() {
    const auto listener = guard([this](bool reachable) { networkCheckListener(reachable); });
    if (stage.platform().device->watchReachability(settings.networkCheckHost, listener)) {
        // Busy only when the watch has started, since it is the listener that clears it.
        stage.setBusy(true);
    } else {
        log::info("network check not supported on this platform");
    }
}

void Client::networkCheckListener(bool reachable) {
    // Confirming starts the whole check again, with a new listener.
    if (!reachable) navigator.newConfirm(*this, i18n._("sys_network_reconnect"), [this] { networkCheck(); });
    // Any report ends the busy state, whether the network is reachable or not.
    stage.setBusy(false);
}

}  // namespace kingdoms
