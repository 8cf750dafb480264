#pragma once

#include "scenes/city/entry/EntryScreen.h"

namespace kingdoms {

/// Explains the guest account, and offers to bind it or to play on.
class SceneTrialGame : public EntryScreen {
public:
    using EntryScreen::EntryScreen;

    void init();

private:
    void resume();
};

}  // namespace kingdoms
