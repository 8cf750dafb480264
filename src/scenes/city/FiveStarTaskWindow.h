#pragma once

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// Asks the player to rate the game, for a reward.
class FiveStarTaskWindow : public SimpleWindow {
public:
    explicit FiveStarTaskWindow(Client& of)
        : SimpleWindow(of, {.bg = "image/login/registBg.png", .closeWhenClickOuside = false}) {}

private:
    void init() override;
    void rate();
};

}  // namespace kingdoms
