#pragma once

#include "scenes/city/entry/EntryScreen.h"

namespace kingdoms {

/// Turns the guest who is signed in into an e-mail account.
class SceneBind : public EntryScreen {
public:
    using EntryScreen::EntryScreen;

    void init(bool hasBackButton = true);

private:
    void submit();
    void goBind(const std::string& passport, const std::string& password);

    TextInput* email_ = nullptr;
    TextInput* password_ = nullptr;
    TextInput* repeat_ = nullptr;
};

}  // namespace kingdoms
