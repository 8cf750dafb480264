#pragma once

#include <map>
#include <vector>

#include "standin/Area.h"

namespace kingdoms::standin {

/// Plays a character sensibly and buys no gold. It looks at its own character as a client would, but changes
/// the game only by requests. It raises the city hall only when every single army of its level is beaten, so
/// an army that is too strong shows as a stall.
class DiligentPlayer {
public:
    DiligentPlayer(World& world, VirtualClock& clock, int userId);

    /// Does whatever can be done, and lets ten minutes pass. After eight hours of that it rests for sixteen.
    void playTurn();
    Value ask(int op, const Value& params = Value::object());

    const Player& character() const { return me_; }
    /// The first main task that is still open, or null.
    const data::MainTask* nextTask();
    /// The weakest single army that is still unbeaten, or null.
    const data::Army* nextArmy() const;

private:
    bool tryTo(int op, const Value& params = Value::object()) { return ask(op, params)["ret"].asInt() == 0; }
    void wait(Seconds length);
    /// Waits for the order cooldown; false when there is no mobility left.
    bool getReadyToMarch();
    /// The silver that the city hall's next level does not need.
    int spareSilver() const;

    void collectRewards();
    void takeDailyTask();
    void runErrands();
    void runErrand(Deed deed);
    void build();
    void migrate();
    void research();
    void fieldHeroes();
    void trainHeroes();
    void foster(const Hero& hero);
    int worthOf(const data::GearType& type) const;
    void equip(const Hero& hero, int slot);
    void sellSpareGear();
    void strengthenGear();
    void campaign();
    bool beat(const data::Army& army);
    void fightInTeam(const data::Army& army);
    void joinAlliance();
    void attackForeigner();
    void occupyMine();
    void digMine();

    World& world_;
    VirtualClock& clock_;
    const data::Tables& tables_;
    const Player& me_;
    std::map<int, Route> routes_;
    int turns_ = 0;
};

}  // namespace kingdoms::standin
