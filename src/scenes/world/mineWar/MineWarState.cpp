/*
 * Reads the server's state reply and keeps the list of orders, in which an order may stand more
 * than once.
 */
#include "scenes/world/mineWar/MineWarState.h"

#include "runtime/Utils.h"

namespace kingdoms {

MineWarState MineWarState::from(const Value& reply) {
    MineWarState state{.moveCoolTime = Deadline(reply["moveCoolTime"]),
                       .digCoolTime = Deadline(reply["digCoolTime"]),
                       .silverFullNum = reply["silverFullNum"],
                       .strongCountry = reply["strongCountry"].asInt(),
                       .inspireExploit = reply["inspireExploit"],
                       .inspireGold = reply["inspireGold"],
                       .attackPlus = reply["attackPlus"],
                       .defendPlus = reply["defendPlus"],
                       .curBuff = reply["curBuff"]};
    state.setOrders(reply["curOrder"]);
    return state;
}

void MineWarState::setOrders(const Value& orders) {
    // The text "1|3" gives the orders 1 and 3, and a plain 2 gives just that one; parts that are
    // not numbers are dropped.
    const Value list = orders.isArray() ? orders : Value::arrayOf(Utils::explode("|", orders.asText()));
    curOrder.clear();
    for (const Value& order : list.items()) {
        if (const auto number = order.toInt()) curOrder.push_back(*number);
    }
}

bool MineWarState::holds(Order order) const {
    return std::ranges::count(curOrder, static_cast<int>(order)) > 0;
}

// Takes away one copy only: of {2, 2, 4} it leaves {2, 4}, so Ambush is still held. An order that
// is not held changes nothing.
void MineWarState::useUp(Order order) {
    const auto first = std::ranges::find(curOrder, static_cast<int>(order));
    if (first != curOrder.end()) curOrder.erase(first);
}

}  // namespace kingdoms
