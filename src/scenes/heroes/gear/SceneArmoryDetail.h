#pragma once

#include "scenes/heroes/gear/GearLook.h"
#include "scenes/heroes/gear/Warehouse.h"

namespace kingdoms {

class Purse;

/// Sells one gear type: the armory's for silver, the emporium's for gold from a limited stock. Its opener
/// waits hidden behind it.
class SceneArmoryDetail : public Screen {
public:
    using Screen::Screen;

    /// For an entry of the armory's stock.
    void init(const Value& entry, const GearLook& look);
    /// For a row of `emporiums`, whose stock each purchase lowers.
    void init(data::EmporiumItem& item, const GearLook& look);

    void updateUser() override;

private:
    void layOut(const GearLook& look, const Value& price);
    void update();
    void goBack();

    void buy();
    void Listener1016(const ReplyEvent& event);
    void Listener1030(const ReplyEvent& event);
    void countPurchase();
    void offerExpansion(Warehouse::Offer offer);

    /// The gear type's id, as the list had it.
    Value id_;
    const data::GearType* gearType_ = nullptr;
    /// Null in the armory.
    data::EmporiumItem* emporiumItem_ = nullptr;
    const Warehouse warehouse_{client};

    Purse* resources_ = nullptr;
    Text* inventoryLabel_ = nullptr;
    Text* stock_ = nullptr;
};

}  // namespace kingdoms
