#pragma once

#include "scenes/battle/playback/Troop.h"

namespace kingdoms {

class SceneBattlePVP;

/// One lane of a lane battle, which plays its own records. It draws nothing; as a node of the battlefield
/// its timers end with that.
class SceneBattleChannel : public Group {
public:
    SceneBattleChannel(Stage& stage, SceneBattlePVP& parent, int index, std::vector<LaneRecord> data);

    void init() { initRound(); }
    bool isFinish() const { return isFinish_; }
    /// The last troop of that side to have entered or come over, beaten or not; null before the first.
    Troop* getTroop(Camp camp) const { return camp == Camp::CAMP_ATTACKER ? attacker_ : defender_; }
    /// Goes on, if this lane waits for the attacker of one that has ended by now.
    void changeChannel();

private:
    void initRound();
    void continueAfter(Millis delay);
    void action1(const laneRecord::Entry& entry);
    void action2(const laneRecord::Strike& strike);
    void action3(const laneRecord::DuelEnd& duel);
    void action4(const laneRecord::LaneChange& change);
    void action7();
    /// Returns how long the walk takes.
    static Millis walk(Troop& troop, double units);
    static void walkByHp(Troop& striker, Troop& struck, int change);

    SceneBattlePVP& playback_;
    const int index_;
    const std::vector<LaneRecord> data_;
    /// How many records have been started.
    std::size_t round_ = 0;
    Weak<Troop> attacker_;
    Weak<Troop> defender_;
    bool isFinish_ = false;
    std::optional<int> targetChannel_;
};

}  // namespace kingdoms
