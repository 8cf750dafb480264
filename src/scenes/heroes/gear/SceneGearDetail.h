#pragma once

#include "scenes/heroes/gear/GearLook.h"
#include "scenes/heroes/gear/Warehouse.h"

namespace kingdoms {

class CooldownTimer;
class GearCard;
class Purse;

/// One of the player's gear: strengthening it, downgrading, selling or collecting it, and showing it in chat.
class SceneGearDetail : public Screen {
public:
    using Screen::Screen;

    /// `entry` is the stored own-gear list's own element, so what changes here changes there.
    void init(const Value& entry, const GearLook& look);

private:
    void addTopBar();
    void addMagic();
    void addStrengthening();
    void addGain();
    void update();
    void toGearScene();

    Value userEquip() const { return commod_["userEquip"]; }
    Value magic() const;
    void setUpdradeMode();
    void showMagic();
    std::int64_t goldUpgradeNeedCoin() const;
    void strengthenForSilver();
    void strengthenForGold();
    void Listener1002(const ReplyEvent& event);
    /// Takes those fields of a reply that it has into the entry.
    void adopt(const Value& reply, std::initializer_list<const char*> fields);

    std::int64_t demoteCoin() const;
    void confirmDownGrade();
    void Listener1006(const ReplyEvent& event);
    void confirmSale();
    void Listener1024(const ReplyEvent& event);
    void showExpiry();
    void collect();
    void Listener1026(const ReplyEvent& event);
    void share();

    Value commod_;
    GearLook look_{};
    const Warehouse warehouse_{client};
    /// False while the magic is to be filled for gold first.
    bool isFreeMode_ = true;

    Purse* resources_ = nullptr;
    CooldownTimer* couttingTime_ = nullptr;
    GearCard* card_ = nullptr;
    MagicBar* magicBar_ = nullptr;
    Button* modeButton_ = nullptr;
    Group* silverControls_ = nullptr;
    Button* upButton_ = nullptr;
    IconLabel* silverPrice_ = nullptr;
    IconLabel* fillPrice_ = nullptr;
    IconLabel* goldPrice_ = nullptr;
    IconLabel* gain_ = nullptr;
    Group* sale_ = nullptr;
    Group* downgrade_ = nullptr;
    Group* collectGroup_ = nullptr;
};

}  // namespace kingdoms
