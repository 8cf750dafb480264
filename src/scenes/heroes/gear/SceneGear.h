#pragma once

#include "scenes/heroes/gear/Warehouse.h"

namespace kingdoms {

class ArmoryPage;
class OwnGearPage;
class Purse;
class ScoutsPage;

/// The gear hall: the player's own gear, the armory and, from level 30, the scouts.
class SceneGear : public Screen {
public:
    enum class Tab { OwnGear = 1, Armory, Scouts };

    using Screen::Screen;

    void init(Tab first = Tab::OwnGear);
    void updateUser() override;

    /// For a sale and a collection that another listener leaves to the hall.
    void Listener1024(const ReplyEvent& event);
    void Listener1026(const ReplyEvent& event);

    const Warehouse warehouse{client};

private:
    void tabBarChangeHandler(Tab tab);
    void plusButtonHandler();
    void showGuides();

    OwnGearPage* ownGear_ = nullptr;
    ArmoryPage* armory_ = nullptr;
    ScoutsPage* scouts_ = nullptr;
    Group* background_ = nullptr;
    Purse* resources_ = nullptr;
    /// The label with the plus button.
    Group* inventory_ = nullptr;
    Text* inventoryLabel_ = nullptr;
};

}  // namespace kingdoms
