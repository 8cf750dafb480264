#pragma once

#include "scenes/battle/teams/TeamListScreen.h"

namespace kingdoms {

/// The open teams of one team army.
class SceneBattleTeamJoin : public TeamListScreen {
public:
    using TeamListScreen::TeamListScreen;

    /// `teams` are shown until the first team-list update.
    void init(const data::Army& army, const Value& teams, int maxMember);

private:
    void show(const Value& teams);
    void Listener420(const ReplyEvent& event);
    void Listener406(const ReplyEvent& event);

    const data::Army* army_ = nullptr;
    int maxMember_ = 0;
};

}  // namespace kingdoms
