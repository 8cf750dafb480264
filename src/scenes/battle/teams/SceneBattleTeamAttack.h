#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The lobby in which a team gathers. It follows the team-list update, and its captain starts the battle.
class SceneBattleTeamAttack : public Screen {
public:
    using Screen::Screen;

    /// Draws the frame only: the team comes with the next update, or through one of the two calls below.
    void init(const data::Army& army, int maxMember);
    void loadTeam();
    void askForUpdate();

    /// Changes to a lobby at once, even from a screen that is itself still on its way in.
    static SceneBattleTeamAttack* enter(Screen& from, const data::Army& army, int maxMember);
    /// The row of a reply's `teams` that its `myTeamId` names; absent when there is none.
    static Value ownTeam(const Value& reply);

private:
    void Listener420(const ReplyEvent& event);
    void Listener422(const ReplyEvent& event);
    void addMembers();
    void membersRenderer(ListItem* slot, const Value& member);
    void addCaptainControls();
    bool isCaptain(const Value& userId) const;

    void attack();
    void askHirePrice();
    void Listener450(const ReplyEvent& event);

    const data::Army* army_ = nullptr;
    int maxMember_ = 0;
    Value myTeamId_;
    Value team_;
    /// Whether the captain has tried to attack with too few members.
    bool employTip_ = false;
    /// The members and the buttons, drawn anew for each reply.
    Group* teamGroup_ = nullptr;
};

}  // namespace kingdoms
