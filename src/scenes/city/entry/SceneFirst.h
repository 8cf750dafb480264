#pragma once

#include "scenes/city/entry/EntryScreen.h"

namespace kingdoms {

/// The start screen: checks the version, offers the help page and leads to the login screen.
class SceneFirst : public EntryScreen {
public:
    using EntryScreen::EntryScreen;

    void init();

private:
    void checkVersion();
    void start();
    void event_adData_update(const Event& event);
    void offerUpdate(const std::string& url);

    /// The update banner's record, once one has come.
    Value adData_;
};

}  // namespace kingdoms
