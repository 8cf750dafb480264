#pragma once

#include "scenes/battle/teams/TeamListScreen.h"

namespace kingdoms {

/// The open teams of all team armies. A player who has a team already is passed on to its lobby.
class SceneTeamJoin : public TeamListScreen {
public:
    using TeamListScreen::TeamListScreen;

    void init();

private:
    void request();
    void Listener452(const ReplyEvent& event);
    void Listener420(const ReplyEvent& event);
    bool offerRemedy(int ret) override;
    /// Null when the reply names no team of the player's that could be shown.
    const data::Army* armyOfOwnTeam(const Value& reply) const;

    Text* noTeamLabel_ = nullptr;
    bool initDone_ = false;
};

}  // namespace kingdoms
