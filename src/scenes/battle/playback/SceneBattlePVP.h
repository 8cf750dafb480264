#pragma once

#include "scenes/battle/playback/Playback.h"
#include "scenes/battle/playback/SceneBattleChannel.h"

namespace kingdoms {

/// Plays a lane battle: troops wait in two corners, and meet in up to five lanes that run side by side.
class SceneBattlePVP : public Playback {
public:
    using Playback::Playback;

    /// Without a `fun` it returns to the campaign map; without the window it returns as soon as it ends.
    void init(const std::string& reportId, bool showWindow = true);

    // For the lanes.
    using Playback::isFinished;
    /// Null for a lane that has not started.
    SceneBattleChannel* channel(int number) const;
    /// Calls up a waiting troop, whose marker goes. Null when none has that id.
    Troop* takeTroop(Camp camp, int troopId);
    void channelEnded();

private:
    struct WaitingTroop {
        Troop* troop = nullptr;
        Node* marker = nullptr;
    };

    bool play(const Value& data, Group* field) override;
    void skip() override { finish(); }
    Action defaultReturn(bool won) override;

    void initTroops(Camp camp, const std::vector<LaneTroop>& troops, Group* markers, Group* layer);
    void analysisChannel(Group* field, int number, const std::vector<LaneRecord>& records);
    void finish();

    bool showWindow_ = true;
    std::vector<WaitingTroop> waiting_;
    std::map<int, Weak<SceneBattleChannel>> channels_;
    std::size_t channelNum_ = 0;
    std::size_t finishChannels_ = 0;
    LaneResult finishData_;
};

}  // namespace kingdoms
