#pragma once

#include "scenes/heroes/gear/GearPage.h"

namespace kingdoms {

/// The gear hall's second tab: what the armory sells, all of it or one category.
class ArmoryPage : public GearPage {
public:
    ArmoryPage(Stage& onStage, SceneGear& ofHall);

    void load();

private:
    static constexpr int kAllCategories = 0;

    void addCategories();
    void Listener1014(const ReplyEvent& event);
    void updateArmory();
    void armoryRenderer(ListItem* cell, const Value& entry);
    void toArmoryDetailScene(const Value& entry);

    /// A `gearSlot`, or all.
    int category_ = kAllCategories;
};

}  // namespace kingdoms
