#pragma once

#include "scenes/city/entry/EntryScreen.h"

namespace kingdoms {

/// Registers a new e-mail account and goes on to the server screen.
class SceneRegister : public EntryScreen {
public:
    using EntryScreen::EntryScreen;

    void init();

private:
    void submit();
    void goRegist(const std::string& userName, const std::string& password);
    void registSuccessful(const std::string& userName, const std::string& password);

    TextInput* email_ = nullptr;
    TextInput* password_ = nullptr;
    TextInput* repeat_ = nullptr;
};

}  // namespace kingdoms
