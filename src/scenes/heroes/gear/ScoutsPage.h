#pragma once

#include "scenes/heroes/gear/GearPage.h"

namespace kingdoms {

class CooldownTimer;

/// The gear hall's third tab: four scouts for horses and four for cloaks, of whom some are on offer.
class ScoutsPage : public GearPage {
public:
    ScoutsPage(Stage& onStage, SceneGear& ofHall);

    void load();

private:
    struct ScoutCell {
        /// 1 or 2.
        int row = 1;
        /// Null for a place where nobody is on offer.
        const data::Scout* scoutType = nullptr;
        /// As the server sent it.
        Value offer;
    };

    void requestOffer();
    void Listener1020(const ReplyEvent& event);
    std::vector<ScoutCell> cells() const;
    void updateScout();
    void scoutRenderer(ListItem* cell, const ScoutCell& scout);
    void send(const ScoutCell& scout);
    void Listener1022(const ReplyEvent& event);

    CooldownTimer* scoutTime_ = nullptr;
};

}  // namespace kingdoms
