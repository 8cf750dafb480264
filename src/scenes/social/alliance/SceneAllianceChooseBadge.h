#pragma once

#include "scenes/social/alliance/SceneAllianceFound.h"

namespace kingdoms {

/// Picks a badge: a new one for the leader's alliance, or the first for one about to be founded.
class SceneAllianceChooseBadge : public Screen {
public:
    using Screen::Screen;

    void init(int badgeLevel = 1, int badgeId = 1, bool hasJoined = false,
              const AllianceDraft& cacheData = {});

private:
    void addGrid();
    void badgeRenderer(ListItem* cell, int badgeId);
    void update(int badgeId);

    void confirm();
    void cancel();
    void confirmToFoundScene();
    void confirmToAllianceInfo();

    int badgeLevel_ = 1;
    int badgeId_ = 1;
    bool hasJoined_ = false;
    AllianceDraft cacheData_;
    Group* preview_ = nullptr;
};

}  // namespace kingdoms
