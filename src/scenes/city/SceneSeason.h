#pragma once

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// Tells the player the season; any touch closes it.
class SceneSeason : public SimpleWindow {
public:
    explicit SceneSeason(Client& of)
        : SimpleWindow(of, {.bg = "image/city/seasonBg.png", .closeWhenClickInside = true}) {}

private:
    void init() override;
};

}  // namespace kingdoms
