#pragma once

#include <deque>
#include <vector>

#include "base/Value.h"
#include "standin/battle/Reward.h"
#include "standin/battle/blows.h"

namespace kingdoms::standin {

/// Fights two lists of troops, duel by duel in up to five lanes, and writes the lane battle report. It keeps
/// the time that each lane takes to play, so that troops go where the viewer sees them needed first.
class LaneFight {
public:
    /// The troops take their losses in place.
    LaneFight(Random& random, std::vector<Side>& attackers, std::vector<Side>& defenders);

    /// Fights to the end, once, and returns the report.
    Value run(const Reward& reward);

    bool isWon() const;

private:
    struct Camp {
        int code = 0;
        std::vector<Side>& troops;
        std::deque<Side*> waiting{};
    };
    struct Lane {
        int time = 0;  ///< milliseconds into the playback
        Side* attacker = nullptr;
        Side* defender = nullptr;
        bool isOver = false;
        Value records = Value::array();
    };

    Lane* nextLane();
    Lane* laneWithIdleAttacker();
    void advance(Lane& lane);
    Side* enter(Lane& lane, Camp& camp);
    void duel(Lane& lane);
    void strike(Lane& lane, bool byAttacker);
    static void end(Lane& lane);

    Random& random_;
    Camp attackers_;
    Camp defenders_;
    std::vector<Lane> lanes_;
};

}  // namespace kingdoms::standin
