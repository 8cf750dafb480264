/*
 * Runs a lane battle from the request to the result. init() asks for the report, and the reply
 * reaches play(), which sets up the waiting troops and starts each lane by a timer. The lanes
 * fetch their troops with takeTroop(), find each other through channel() and report back to
 * channelEnded(). When the last has ended, finish() opens the result window or leaves at once.
 */
#include "scenes/battle/playback/SceneBattlePVP.h"

#include "scenes/battle/playback/PvpResultWindow.h"

namespace kingdoms {
namespace {

constexpr Millis kLaneInterval = 10'000;

}  // namespace

void SceneBattlePVP::init(const std::string& reportId, bool showWindow) {
    showWindow_ = showWindow;
    ui->addImage("image/scene/pvpBg.jpg", {.x = kContentCenter.x, .y = kContentCenter.y});
    request(reportId);
}

bool SceneBattlePVP::play(const Value& data, Group* field) {
    // A replay runs in this same screen, so entries from the previous field must go before new
    // ones are added.
    waiting_.clear();
    channels_.clear();
    const auto report = LaneBattleReport::parse(data);
    if (!report) return false;

    // The attackers come from the near corner, so they stand in front.
    Group* markers = field->addGroup();
    initTroops(Camp::CAMP_DEFENDER, report->defenders, markers, field->addGroup());
    initTroops(Camp::CAMP_ATTACKER, report->attackers, markers, field->addGroup());
    for (const auto& lane : report->lanes) {
        // Lane 1 starts at once and lane 3 after 20 seconds. The timer belongs to the field and
        // ends with it; the lane is copied because the report is gone when it fires.
        field->after((lane.first - 1) * kLaneInterval,
                     [this, field, lane] { analysisChannel(field, lane.first, lane.second); });
    }
    finishData_ = report->result;
    // Counts lanes that have yet to start as well, so the battle cannot finish before they have
    // played.
    channelNum_ = report->lanes.size();
    finishChannels_ = 0;
    return true;
}

void SceneBattlePVP::initTroops(Camp camp, const std::vector<LaneTroop>& troops, Group* markers,
                                Group* layer) {
    for (const LaneTroop& troop : troops) {
        const Point staging = laneLayout::getTroopPosition(camp, troop.slot);
        Sprite* marker = libUI.getIconSprite({.parent = markers,
                                              .x = staging.x,
                                              .y = staging.y,
                                              .point = Anchor::TopLeft,
                                              .imgPath = "image/soldier/pvp_static_troop.png",
                                              .columns = 1,
                                              .rows = 2,
                                              .frame = camp == Camp::CAMP_ATTACKER ? 1 : 2});
        waiting_.push_back({layer->add<Troop>(libUI, troop, camp), marker});
    }
}

void SceneBattlePVP::analysisChannel(Group* field, int number, const std::vector<LaneRecord>& records) {
    if (isFinished()) return;
    // Registered before init(), which plays the first record at once: if that ends the lane,
    // waiting lanes must already find it here.
    channels_[number] = field->add<SceneBattleChannel>(*this, number, records);
    channels_[number]->init();
}

// Null also means a lane that has not started yet, which a waiting lane treats as not ended.
SceneBattleChannel* SceneBattlePVP::channel(int number) const {
    const auto found = channels_.find(number);
    return found == channels_.end() ? nullptr : found->second.get();
}

// Matches camp and id together, as both sides share one list. A troop can be taken once; its
// marker goes with it.
Troop* SceneBattlePVP::takeTroop(Camp camp, int troopId) {
    const auto found = std::ranges::find_if(waiting_, [&](const WaitingTroop& waiting) {
        return waiting.troop->camp == camp && waiting.troop->troopId == troopId;
    });
    if (found == waiting_.end()) return nullptr;
    // Copied first, since erasing invalidates the iterator.
    const WaitingTroop taken = *found;
    waiting_.erase(found);
    taken.marker->removeSelf();
    return taken.troop;
}

void SceneBattlePVP::channelEnded() {
    // Waiting lanes are woken before the count is checked. Lanes that wait for nothing ignore the
    // call.
    for (const auto& entry : channels_) entry.second->changeChannel();
    if (++finishChannels_ == channelNum_) finish();
}

void SceneBattlePVP::finish() {
    // Lets only the first call through. It also fills in the return action if the opener set none,
    // so it has to run before leave().
    if (!markFinished(finishData_.isWon())) return;
    if (!showWindow_) return leave();
    window = libUI.openWindow<PvpResultWindow>(this, finishData_);
}

// The way back is the same whether the battle was won or lost.
Action SceneBattlePVP::defaultReturn(bool /*won*/) {
    return [this] { openCampaignMap(false); };
}

}  // namespace kingdoms
