#pragma once

#include "scenes/battle/playback/Playback.h"
#include "scenes/battle/playback/UISinglePVE.h"

namespace kingdoms {

/// Plays a single battle: two grids of fronts, and the report's records one after another.
class SceneSinglePVE : public Playback {
public:
    using Playback::Playback;

    /// Without a return action it returns to the campaign map. `status` is that of the campaign army
    /// that was fought, and `armyId` is given only when that army was the next to beat.
    void init(const std::string& reportId, Action returnAction = {}, std::optional<int> status = {},
              std::optional<int> armyId = {});

    /// Null when no unit has that key.
    UISinglePVE* front(int key) const;

private:
    bool play(const Value& data, Group* field) override;
    void skip() override { finish(report_.end, report_.reward); }
    Action defaultReturn(bool won) override;

    void addTitles(Group* field);
    void soldierInit(const SingleBattleSide& side, int firstKey);
    void battleReady();
    void attackLoop();
    void continueAfter(Millis delay);
    /// Starts a record. True when the next one follows at once.
    bool execute(const SingleBattleRecord& record);
    bool executeAttack(const singleRecord::Attack& attack);
    void executeBuff(const singleRecord::Buff& buff);
    bool executeTarget(const singleRecord::Hits& hits);
    void takeHit(UISinglePVE* target, const singleRecord::Hits::Target& hit, bool leads);
    void finishSoon(const std::optional<singleRecord::Reward>& reward);
    void finish(const singleRecord::End& end, const std::optional<singleRecord::Reward>& reward);

    std::optional<int> status_;
    std::optional<int> armyId_;
    SingleBattleReport report_;
    BattleGround ground_;
    std::map<int, Weak<UISinglePVE>> fronts_;
    /// How many records have been started.
    std::size_t loopOrder_ = 0;
    /// The attack that the next hits belong to.
    std::optional<singleRecord::Attack> currentAttack_;
};

}  // namespace kingdoms
