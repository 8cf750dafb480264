#pragma once

#include "scenes/battle/campaign/ArmyScreen.h"

namespace kingdoms {

/// A campaign army that is fought alone: what it is, what it yields, and the attack on it.
class SceneBattleInfo : public ArmyScreen {
public:
    using ArmyScreen::ArmyScreen;

    /// `status` is the army's on the map that opened this screen.
    void init(const data::Army& row, std::optional<int> status = {});

private:
    void addFacts();
    void addCooldown();
    void addButtons();
    void Listener504(const ReplyEvent& event);

    void attack();
    /// The tutorial step that an attack leads to, if the player is at one that asks for it.
    std::optional<int> nextTutorialStep() const;
    void sendAttack(const Value& extras = Value::object());
    void Listener512(const ReplyEvent& event);
    void Listener508(const ReplyEvent& event);
    void speedUp();
    void toTeamList();

    std::optional<int> status_;
    Value userData_;
    bool hasAttacksLeft_ = true;
    Button* attackButton_ = nullptr;
    Weak<Group> cooldown_;
};

}  // namespace kingdoms
