#pragma once

#include <memory>
#include <string_view>

#include "base/Owner.h"
#include "runtime/LibSingleton.h"
#include "runtime/config.h"

namespace kingdoms {

namespace data {
struct Tables;
}
class DBHelper;
class Exception;
class I18n;
class LibLogin;
class LibScene;
class LibSocket;
class LibStore;
class Model;
class Navigator;
class Stage;
class Utils;

enum class Music { City, Battle };

/// Everything that lives as long as the application. It is the owner of callbacks that do too.
class Client final : public Owner {
    struct Parts;
    std::unique_ptr<Parts> parts_;

public:
    /// Loads the tables and texts; throws StartupError when they are broken.
    Client(Stage& onStage, Navigator& withNavigator, Settings withSettings);
    ~Client() override;

    Stage& stage;
    Navigator& navigator;
    const Settings settings;
    data::Tables& tables;
    I18n& i18n;
    Utils& utils;
    Exception& exception;
    Model& model;
    DBHelper& dbHelper;
    LibSocket& libSocket;
    LibLogin& libLogin;
    LibScene& libScene;
    LibStore& libStore;

    /// The one `T` of this client, made on first use (from a `Client&`, if it takes one).
    /// This is the home of whatever outlives a screen.
    template <class T>
    T& state() {
        return singletons_.getInstance<T>(*this);
    }

    /// Whether buttons click. It follows the "click" setting.
    bool playSound = true;
    /// Plays the click, if `playSound`.
    void playClick() const;
    void prepareSounds() const;
    /// Applies the "click" and "music" settings and starts that track, unless it is the current one.
    void initMusic(Music kind = Music::City);

    /// Watches the network from now on, and offers to check again whenever it is out of reach.
    void networkCheck();

private:
    void networkCheckListener(bool reachable);

    /// The file of the current track; empty while the music is off.
    std::string_view musicName_;
    LibSingleton singletons_;
};

}  // namespace kingdoms
