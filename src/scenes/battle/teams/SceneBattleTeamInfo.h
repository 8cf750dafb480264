#pragma once

#include "scenes/battle/campaign/ArmyScreen.h"

namespace kingdoms {

/// A campaign army that is fought by a team. A player who has a team already is passed on to its lobby.
class SceneBattleTeamInfo : public ArmyScreen {
public:
    using ArmyScreen::ArmyScreen;

    void init(const data::Army& row);

private:
    void addFacts();
    void addButtons();
    void Listener504(const ReplyEvent& event);
    void Listener406(const ReplyEvent& event);

    Value teams_;
    int maxMember_ = data::Army::kDefaultMaxNumber;
};

}  // namespace kingdoms
