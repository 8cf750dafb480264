/*
 * A window that passes the chosen number of spins back to the wheel's screen that opened it.
 */
#pragma once

#include "scenes/tasks/activities/SceneTurntable.h"
#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// Chooses between buying one spin of the wheel and ten.
class SceneTurntableBuy : public SimpleWindow {
public:
    SceneTurntableBuy(Client& of, SceneTurntable* wheel)
        : SimpleWindow(
              of, {.bg = "image/turntable/selectBg.jpg", .offset = Point{50, 40}, .blackBackGround = true}),
          turntableScene_(wheel) {}

private:
    struct Offer {
        int times = 0;
        std::string_view price;
    };

    void init() override;
    void renderOffer(ListItem* row, const Offer& offer);

    Weak<SceneTurntable> turntableScene_;
    // Starts at the first offer's count, so OK without a choice buys one spin.
    int buyNum_ = 1;
};

}  // namespace kingdoms
