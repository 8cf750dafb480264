#pragma once

#include "scenes/city/entry/EntryScreen.h"

namespace kingdoms {

/// Lists the accounts saved on this device. An empty cell leads to the registration.
class SceneAccount : public EntryScreen {
public:
    using EntryScreen::EntryScreen;

    void init();

    // What the account window asks for. The first two fail when the account cannot be signed in.
    bool startGame(const AccountRow& user);
    bool bindGuest(const AccountRow& user);
    void deleteAccount(const AccountRow& user, int index);

private:
    using Entry = std::optional<AccountRow>;

    std::string captionOf(const Entry& entry) const;
    void renderAccount(ListItem* cell, const Entry& entry);
    void slide(const ListEvent<Entry>& event);

    List<Entry>* list_ = nullptr;
    Job slide_;
};

}  // namespace kingdoms
