#pragma once

#include "standin/Area.h"
#include "standin/wars.h"

namespace kingdoms::standin {

/// The rooms in which area and farm wars gather, and their battles. Simulated players and militia fill both
/// sides, and declare a war whenever a real player has been at peace for some minutes.
class WarRoomArea final : public Area {
public:
    explicit WarRoomArea(World& home);

    void onTick() override;
    void onLogout(Player& player) override;

private:
    Value enterAreaRoom(Player& player) { return enter(player, WarKind::Area); }
    Value enterFarmRoom(Player& player) { return enter(player, WarKind::Farm); }
    Value cheerInAreaRoom(Player& player, const Value& params) {
        return cheer(player, WarKind::Area, params);
    }
    Value cheerInFarmRoom(Player& player, const Value& params) {
        return cheer(player, WarKind::Farm, params);
    }

    Value enter(Player& player, WarKind kind);
    Value cheer(Player& player, WarKind kind, const Value& params);
    std::string sideName(const War& war, bool attacks);

    void moveMilitia(const War& war);
    void announceSide(const War& war, bool attacks);
    void fight(const War& war);

    void breakThePeace(const Player& player, WarKind kind);
    void attackCityOf(const Player& player);
    void attackFarmWith(const Player& player);

    /// When each online player was last seen with a war of each kind ahead.
    std::map<std::pair<int, WarKind>, Seconds> lastAtWar_;
};

}  // namespace kingdoms::standin
