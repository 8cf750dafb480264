#pragma once

#include "runtime/AccountRow.h"
#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

class SceneAccount;

/// What can be done with one saved account: play, and delete it or, for the guest, bind it.
class WindowAccount : public SimpleWindow {
public:
    /// `index` is the account's cell in the list.
    WindowAccount(Client& of, SceneAccount* scene, AccountRow user, int index);

private:
    void init() override;
    /// The window closes when `action` returns true.
    void addButton(int row, std::string_view key, std::function<bool(SceneAccount&)> action);

    Weak<SceneAccount> scene_;
    AccountRow user_;
    int index_;
};

}  // namespace kingdoms
