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

    /// Fills the bands beside the content area on wider or taller displays.
    void addSideBars();
    /// The usual page: the side bars, and a frame above the row of buttons. With a title, a ribbon
    /// lies across the frame's top edge; without one, there is room above it for tabs. A page whose
    /// content ends higher may end the frame higher, to leave room under the buttons.
    void addFrame(const std::string& title = {}, const TitleStyle& style = {}, double bottom = 268);
    /// Shows a sequence of the guide over what the screen has drawn so far.
    void showGuide(int sequence, Action onDone = {});
    /// Changes to a new main city; `restoreView` centres it where the player left it.
    void returnToCity(bool restoreView = false);

    /// The top bar, on a screen that keeps it current.
    Weak<TopBar> topGroup;
    /// The map, on a screen whose view is saved and restored.
    Weak<MapViewport> sc;
};

}  // namespace kingdoms
