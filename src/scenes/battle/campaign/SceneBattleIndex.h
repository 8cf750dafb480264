#pragma once

#include "ui/Screen.h"
#include "ui/widgets/LibDragPage.h"

namespace kingdoms {

/// Every campaign and the player's progress in it, as tiles on pages that are swiped through.
class SceneBattleIndex : public Screen {
public:
    using Screen::Screen;

    void init();

private:
    void Listener514(const ReplyEvent& event);
    Group* redraw(int page, const Value& indexModel);
    void addTile(Group* page, const data::Campaign& campaign, const Value& progress);
    void addProgress(Group* tile, double scale, const Value& progress);
    void addDots();
    void pageRenderer(ListItem* dot);
    void campaignClickHandler(int campaignId);

    /// Beneath the side bars and the return button.
    Group* content_ = nullptr;
    Weak<LibDragPage> pages_;
    Weak<ListBase> dots_;
};

}  // namespace kingdoms
