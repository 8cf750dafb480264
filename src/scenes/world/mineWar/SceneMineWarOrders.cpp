/*
 * Turns a tap on a mine into a command according to the order that is switched on, and handles the
 * replies. The order lives in currentAction_; selectAction sets it and passes it on to the menu
 * and the map's cells. A tap that spends an order switches it off before sending, and useUp
 * follows once the reply has passed the error check.
 */
#include "scenes/world/mineWar/SceneMineWar.h"

namespace kingdoms {
namespace {

constexpr Millis kSecondTipDelay = 200;

// Recruit needs no mine to be tapped, so it sends the cells the same event as no order at all.
std::string_view eventOf(Order order) {
    switch (order) {
        case Order::Ambush: return mineWar::EVENT_ACTION_AMBUSH;
        case Order::Disturb: return mineWar::EVENT_ACTION_DISTURB;
        case Order::March: return mineWar::EVENT_ACTION_MARCH;
        case Order::None:
        case Order::Recruit: break;
    }
    return mineWar::EVENT_ACTION_CANCEL;
}

}  // namespace

// Choosing the order that is already on switches it off: March while March is on gives None.
// Recruit is sent at once, without waiting for a tap on the map.
void SceneMineWar::selectAction(Order order) {
    currentAction_ = order == currentAction_ ? Order::None : order;
    orderMenu_->highlight(currentAction_);
    map_->tellCells(eventOf(currentAction_));
    if (currentAction_ == Order::Recruit)
        model.get(protocol::C_MWARS_RECRUIT, this, &SceneMineWar::Listener1816);
}

void SceneMineWar::deselectAction() {
    selectAction(Order::None);
}

void SceneMineWar::tapMove(const data::MineCell& mine) {
    if (currentAction_ != Order::March)
        return send(protocol::C_MWARS_MOVE, &SceneMineWar::Listener1804, mine);
    deselectAction();
    send(protocol::C_MWARS_GALLOP, &SceneMineWar::Listener1822, mine);
}

void SceneMineWar::tapAttack(const data::MineCell& mine) {
    if (currentAction_ == Order::Ambush) {
        deselectAction();
        send(protocol::C_MWARS_INROAD, &SceneMineWar::Listener1818, mine);
    } else if (currentAction_ == Order::Disturb) {
        deselectAction();
        // Kept for Listener1820, which shows its tip at this mine and empties the pointer.
        currentDisturbTarget_ = &mine;
        send(protocol::C_MWARS_HARRY, &SceneMineWar::Listener1820, mine);
    } else {
        send(protocol::C_MWARS_ATTACK, &SceneMineWar::Listener1808, mine);
    }
}

void SceneMineWar::useUp(Order order) {
    state_.useUp(order);
    updateUser();
}

void SceneMineWar::Listener1816(const ReplyEvent& event) {
    stopListening(event);
    updateUser();
}

void SceneMineWar::Listener1818(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    queueBattle({.value = event.value});
    useUp(Order::Ambush);
}

void SceneMineWar::Listener1820(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    useUp(Order::Disturb);
    map_->popTip(_("mineWar_targetBeDisturb"), LibUI::redColor,
                 std::exchange(currentDisturbTarget_, nullptr));
    // Comes 200 ms after the first tip, so that the two do not start together.
    after(kSecondTipDelay, [this] { map_->popTip(_("mineWar_tip_acotion_success"), LibUI::greenColor); });
}

void SceneMineWar::Listener1822(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // An id the table does not know moves nobody, but the order still counts as used.
    if (const data::MineCell* target = tables.mineMap.find(event.value["coordId"])) {
        map_->moveTo(*target, event.value["moveCoolTime"].asInt());
    }
    useUp(Order::March);
}

}  // namespace kingdoms
