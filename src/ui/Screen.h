#pragma once

#include "runtime/SceneBase.h"
#include "ui/Toolkit.h"
#include "ui/kit/Pager.h"
#include "ui/kit/TopBar.h"

namespace kingdoms {

/// The base of every screen. This one header brings the runtime, the tables and all the widgets.
class Screen : public SceneBase, public Toolkit {
public:
    explicit Screen(Client& of) : SceneBase(of), Toolkit(of) {}

    void updateGold() override;
    void refreshTopGroup() override;
    void centerPosition(double x, double y) override;

    /// The top bar, on a screen that keeps it current.
    Weak<TopBar> topGroup;
    /// The map, on a screen whose view is saved and restored.
    Weak<MapViewport> sc;
};

}  // namespace kingdoms
