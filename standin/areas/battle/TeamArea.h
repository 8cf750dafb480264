#pragma once

#include "standin/Area.h"
#include "standin/areas/battle/teams.h"

namespace kingdoms::standin {

/// Team battles. Simulated players found a team wherever a player looks for one, fill the teams that real
/// players are in, and attack as captains once their team is full.
class TeamArea final : public Area {
public:
    explicit TeamArea(World& home);

    void onTick() override;
    void onLogout(Player& player) override;

private:
    Value update(Player& player);
    Value teamsOfArmy(Player& player, const Value& params);
    Value teamsOfAllArmies(Player& player);
    Value found(Player& player, const Value& params);
    Value join(Player& player, const Value& params);
    Value quit(Player& player, const Value& params);
    Value disband(Player& player);
    Value hirePrice(Player& player);
    Value hire(Player& player);
    Value attack(Player& player, const Value& params);

    /// The player's own team and those of the army (of every army, for null) that have room.
    Value list(Player& player, const data::Army* army);
    // Each gives the `ret` that stands in the way, or 0.
    int obstacleToEnlisting(Player& player);
    int obstacleToJoining(const Player& player, const Team& team) const;
    int obstacleToHiring(const Player& player);

    const data::Army& armyOf(const Team& team) const;
    bool isFull(const Team& team) const;
    /// Null unless the player is its captain.
    Team* teamLedBy(const Player& player);
    /// Null for a mercenary.
    Player* playerOf(const TeamMember& member) const;
    std::vector<Player*> realMembers(const Team& team) const;

    void openSimulatedTeam(const data::Army& army);
    void addSimulatedMember(Team& team);
    void advance(Team& team);
    void fight(const Team& team);
    void dissolve(int teamId);
    void noteChange(Team& team);
    /// Sends the team-list update to everybody who follows the teams.
    void announce(const std::set<int>& except = {});

    /// The online players who have asked for a list of teams.
    std::set<int> watchers_;
};

}  // namespace kingdoms::standin
