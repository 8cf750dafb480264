#pragma once

#include "scenes/city/entry/EntryScreen.h"

namespace kingdoms {

/// What a social network reports while its user signs in.
struct SocialEvent {
    std::string type;
    std::string phase;
    std::string token;
};

/// The login screen: an e-mail account, the guest account, or the way to a new one.
class SceneInit : public EntryScreen {
public:
    using EntryScreen::EntryScreen;

    void init();
    /// Signs in with the token of a social network's session.
    void facebookListener(const SocialEvent& event);

private:
    void addForm();
    void goLogin(const std::string& userName, const std::string& passwd);
    void checkPassport(const std::string& userName, const std::string& passwd);
    void playAsGuest();
    void createGuest();
    void facebookLogined(const platform::HttpResponse& response);
};

}  // namespace kingdoms
