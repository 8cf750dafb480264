/*
 * Registers the handlers of the server's pushes and plays battles one at a time. A battle, from a
 * reply or from a push, joins reportQueue_; checkReportQueue starts the front one, and endReplay
 * applies its result and starts the next. The map therefore learns a battle's outcome only after
 * its playback. Pushes may come before map_ exists: owners, player counts and the doubled mine are
 * stored even then, while news of the alliance, a disturbance or a new maximum is dropped.
 */
#include <fmt/core.h>

#include "base/log.h"
#include "scenes/world/mineWar/SceneMineWar.h"
#include "ui/windows/WindowSingleLineTip.h"

namespace kingdoms {

void SceneMineWar::listenToPushes() {
    using namespace protocol;
    listen(S_MWARS_BE_ATTACK, &SceneMineWar::Listener1810);
    listen(S_MWARS_START_ALLIANCE, &SceneMineWar::Listener1812);
    listen(S_MWARS_OVER, &SceneMineWar::Listener1828);
    listen(S_MWARS_CHANGE, &SceneMineWar::Listener1830);
    listen(S_MWARS_COUNTRY_CHANGE, &SceneMineWar::Listener1832);
    listen(S_MWARS_BE_HARRY, &SceneMineWar::Listener1834);
    listen(S_MWARS_DOUBLE_OUTPUT, &SceneMineWar::Listener1838);
    listen(S_MWARS_CHANGE_MAX, &SceneMineWar::Listener1840);
}

void SceneMineWar::Listener1808(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    queueBattle({.value = event.value});
}

// A repelled attack has no playback: it shows a tip and does not enter the queue.
void SceneMineWar::Listener1810(const ReplyEvent& event) {
    if (event.value["isSuccess"].toInt() == 1) {
        queueBattle({.value = event.value, .wasAttacked = true});
    } else {
        libUI.popUpTip(_("mineWar_be_attack_fail"));
    }
}

void SceneMineWar::queueBattle(BattleEntry entry) {
    reportQueue_.push_back(std::move(entry));
    checkReportQueue();
}

// Runs when a battle is queued, when the screen is shown and when a replay ends, so returning
// early only postpones a battle while the screen lives.
void SceneMineWar::checkReportQueue() {
    const bool isFighting = replay_ != nullptr;
    if (isFighting || reportQueue_.empty()) return;
    // A replay laid over another screen would go with it, and the battle be lost: battles that come before
    // this screen is shown wait, and are played on the first frame that shows it.
    if (libScene.newInterface() != this) return;
    // Moved out before the pop, which destroys the element. The end callback then holds its own
    // copy, because this local is gone long before the playback is over.
    const BattleEntry entry = std::move(reportQueue_.front());
    reportQueue_.pop_front();
    log::info(fmt::format("mine war battle: {}", entry.value.dump()));

    // The playback also calls back when its report cannot be had.
    const Action end = guard([this, entry] { endReplay(entry); });
    replay_ = navigator.sceneBattlePVP(entry.value["hash"].asText(), end, /*showWindow=*/false);
    libScene.overlay(replay_);
    if (entry.wasAttacked) {
        libUI.openWindow<WindowSingleLineTip>(
            SingleLineTipOptions{.message = _("mineWar_beAttack"), .textColor = LibUI::redColor});
    }
}

void SceneMineWar::shown() {
    // On the next turn of the loop: the change that showed the screen is still ending.
    after(0, [this] { checkReportQueue(); });
}

// The replay is removed first, because checkReportQueue starts nothing while replay_ is set. The
// result is applied before the next battle starts, so results reach the map in the order of the
// queue.
void SceneMineWar::endReplay(const BattleEntry& entry) {
    libScene.removeInterface(replay_);
    if (map_) applyBattle(entry);
    checkReportQueue();
}

void SceneMineWar::applyBattle(const BattleEntry& entry) {
    const Value& result = entry.value;
    const Seconds now = utils.getCurrTime();
    // Worked out after the playback, so the time that took is already counted off: a deadline 60
    // seconds ahead when the replay starts gives 40 after a replay of 20 seconds.
    const Seconds rest = Deadline(result["moveCoolTime"]).remaining(now);

    if (entry.wasAttacked) {
        libUI.popUpTip(_("mineWar_be_attack_success"));
        // A successful attack on the player sends him back to his home mine.
        map_->moveTo(map_->home(), rest);
    } else {
        libUI.popUpTip(
            _(result["isSuccess"].toInt() == 1 ? "mineWar_attack_success" : "mineWar_attack_fail",
              {{"moveCoolTime", result["coolTime"]}, {"digcoolTIme", "-" + result["coolTime"].asText()}}));
        const data::MineCell* target = tables.mineMap.find(result["coordId"]);
        // The player moves on only if the mine is known and the server says so. Otherwise moveTo
        // gets the destination he already has, with instant set, so that the new cool time still
        // reaches the map.
        const bool advances = target && result["attackUserMove"].toInt() == 1;
        map_->moveTo(advances ? *target : map_->destination(), rest, /*instant=*/!advances);
        map_->setDigCountdown(Deadline(result["digCoolTime"]).remaining(now));
    }

    // A result without curOrder leaves the orders as they are.
    if (!result.has("curOrder")) return;
    state_.setOrders(result["curOrder"]);
    updateUser();
}

void SceneMineWar::Listener1812(const ReplyEvent& event) {
    if (!map_) return;
    state_.strongCountry = event.value["strongCountry"].asInt();
    map_->tellCells(mineWar::EVENT_ALLIANCE_FOUNDED);
}

void SceneMineWar::Listener1828(const ReplyEvent& /*event*/) {
    alertThenLeave("mineWar_Over", [this] { returnToCity(); });
}

void SceneMineWar::Listener1830(const ReplyEvent& event) {
    for (const auto& [id, players] : event.value["coord"].fields()) {
        // The field names are mine ids as text, hence the Value for the lookup. Unknown ids are
        // skipped.
        if (data::MineCell* mine = tables.mineMap.find(Value(id))) mine->userNum = players.asInt();
    }
}

void SceneMineWar::Listener1832(const ReplyEvent& event) {
    for (const auto& [id, owner] : event.value["coord"].fields()) {
        data::MineCell* mine = tables.mineMap.find(Value(id));
        if (!mine) continue;
        // Without a map there are no cells to tell, so the owner goes straight into the table.
        // With one, the event carries the change, and home mines are left out.
        if (!map_) {
            mine->countryId = ownerOf(owner);
        } else if (mine->isHome == 0) {
            map_->bus().dispatch(mineWar::EVENT_COUNTRY_CHANGE,
                                 {{"coorId", mine->id}, {"countryId", ownerOf(owner)}});
        }
    }
    // Once after the loop, so that the count covers the whole push.
    countMines();
}

void SceneMineWar::Listener1834(const ReplyEvent& event) {
    if (!map_) return;
    map_->prolongDigCountdown(event.value["coolTime"].asInt());
    map_->popTip(_("mineWar_beDisturb",
                   {{"userName", event.value["userName"]}, {"coolTime", event.value["coolTime"]}}),
                 LibUI::redColor);
}

void SceneMineWar::Listener1838(const ReplyEvent& event) {
    // Stored even without a map; the event needs one.
    doubleCoordId_ = event.value["coordId"].toInt();
    if (map_) map_->bus().dispatch(mineWar::EVENT_OUTPUT_DOUBLE, {{"coorId", doubleCoordId_}});
}

void SceneMineWar::Listener1840(const ReplyEvent& event) {
    if (map_) state_.silverFullNum = event.value["silverFullNum"];
}

// After a new login the screen is replaced by a freshly built one, so its state, map and queue
// start anew.
void SceneMineWar::gameLogin(const Event& /*event*/) {
    alertThenLeave("mineWar_confrm_alertReload",
                   [this] { libScene.replaceInterface(libScene.build<SceneMineWar>()); });
}

void SceneMineWar::alertThenLeave(std::string_view textKey, Action leave) {
    libUI.newAlert(this, _(textKey), std::move(leave));
}

}  // namespace kingdoms
