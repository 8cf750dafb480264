#pragma once

#include <map>

#include "ui/Screen.h"

namespace kingdoms {

/// A hero's six slots beside the gear that nobody wears. A tap moves a gear from one to the other.
class SceneHeroEquip : public Screen {
public:
    using Screen::Screen;

    void init(const Value& hero);

private:
    void Listener1124(const ReplyEvent& event);
    void showSlots();
    void newEquipList();
    void userEquipList(ListItem* cell, const Value& gear);
    void drawGear(Group* parent, const Value& gear, Point center);

    /// Puts a gear into its slot, and whatever was there into the list.
    void wear(const Value& gear);
    /// Appends a gear to the list, unless it is there already.
    void putAway(const Value& gear);

    void load(const Value& gear);
    void Listener1126(const ReplyEvent& event);
    void unload(const Value& gear);
    void Listener1128(const ReplyEvent& event);
    void unloadAll();
    void Listener1130(const ReplyEvent& event);
    /// Stores the reply. False, after the error dialog, for a refusal.
    bool take(const ReplyEvent& event);

    Value heroInfo_;
    /// By slot, 1 to 6.
    std::map<int, Value> userHerosEquips_;
    std::vector<Value> userNoHerosEquips_;
    Group* euqipButtons_ = nullptr;
    Group* userEquip_ = nullptr;
};

}  // namespace kingdoms
