#pragma once

#include "scenes/heroes/gear/GearPage.h"

namespace kingdoms {

/// The gear hall's first tab: everything in the warehouse, under the level of magic.
class OwnGearPage : public GearPage {
public:
    OwnGearPage(Stage& onStage, SceneGear& ofHall);

    void load();

private:
    void Listener1004(const ReplyEvent& event);
    void updateGear();
    void gearRenderer(ListItem* cell, const Value& entry);
    void toGearDetailScene(const Value& entry);

    MagicBar* magicBar_ = nullptr;
};

}  // namespace kingdoms
