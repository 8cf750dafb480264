/*
 * Answers how full the warehouse is and what its next expansion costs, and runs the expansion for
 * whichever screen asks. It holds no figures of its own: each method reads the model anew, so
 * several instances agree with one another. A new count goes to the user object and a new price
 * back into the reply it was read from.
 */
#include "scenes/heroes/gear/Warehouse.h"

#include "scenes/heroes/common/layout.h"

namespace kingdoms {

int Warehouse::count() const {
    // A fresh user object carries no count, nor need the armory's list be stored: without the own-gear and
    // emporium lists' counts too, a full warehouse would read as empty and the offer to expand be skipped.
    for (const Value& known :
         {model.getUserExtend()["countWarehouse"], model[protocol::S_EQUIP_ARMORY]["countWarehouse"],
          model[protocol::S_EQUIP_LIST]["sum"], model[protocol::S_EQUIP_EMPORIUM]["countWarehouse"]}) {
        if (known.toNumber()) return known.asInt();
    }
    return 0;
}

void Warehouse::setCount(const Value& count) const {
    // This is the first place where count() looks, so a count set here outranks those in older
    // replies. If only the own-gear list knows 37, addOne() stores 38 here.
    model.getUserExtend().set("countWarehouse", count);
}

bool Warehouse::isFull() const {
    // A count above the size is full too: with a size of 50, both 50 and 51 are full, and 49 is
    // not.
    return model.getUserExtend()["warehouseSize"].asInt() <= count();
}

std::string Warehouse::filling() const {
    return _("gear_inventory", {{"countWarehouse", count()},
                                {"warehouseSize", model.getUserExtend()["warehouseSize"].asInt()}});
}

Warehouse::Quote Warehouse::quote() const {
    for (const int number : {protocol::S_EQUIP_LIST, protocol::S_EQUIP_ARMORY}) {
        // The first stored reply wins, and its field's name goes with it, because the emporium's
        // differs. storeExpansionPrice() writes through the same pair, so reading and writing
        // can't drift apart.
        if (model[number].isPresent()) return {model[number], "extendWarehouseGold"};
    }
    return {model[protocol::S_EQUIP_EMPORIUM], "needGold"};
}

std::int64_t Warehouse::expansionPrice() const {
    const Quote kept = quote();
    return kept.reply[kept.field].asLong();
}

void Warehouse::storeExpansionPrice(const ReplyEvent& event) const {
    const Quote kept = quote();
    if (const Value price = event.value["extendWarehouseGold"]; price.isPresent())
        kept.reply.set(kept.field, price);
}

void Warehouse::offerExpansion(Screen& screen, Offer offer, bool checkGold, ReplyHandler onExpanded) const {
    // The listener runs long after this call, so it captures the screen and not this object, and
    // makes a Warehouse of its own. The screen has to outlive the request.
    const auto Listener1018 = [&screen, onExpanded = std::move(onExpanded)](const ReplyEvent& event) {
        screen.stopListening(event);
        if (screen.exception.throw_(event)) return;
        // The price is stored first, so that onExpanded already finds the next one.
        Warehouse(screen.client).storeExpansionPrice(event);
        onExpanded(event);
    };
    const std::int64_t price = expansionPrice();
    const char* key = offer == Offer::Full ? "gear_add_inventory2" : "gear_add_inventory";
    libUI.newConfirm(&screen, _(key, {{"extendGold", price}}), [&screen, checkGold, price, Listener1018] {
        // The gold is checked against the price that the confirm named.
        if (checkGold && screen.model.checkLackingGold(price)) return;
        screen.model.get(protocol::C_EQUIP_ARMORY_EXPAND, &screen, Listener1018);
    });
}

Text* Warehouse::addBar(Group* parent, Action onPlus) const {
    parent->addImage(
        "image/gear/labelBg.png",
        {.x = 18, .y = layout::kFooterY, .point = Anchor::CenterLeft, .width = 170, .height = 26});
    libComponent.addButton(
        {.parent = parent, .x = 188, .y = layout::kFooterY, .onRelease = std::move(onPlus)});
    return parent->addText(filling(), {20, layout::kFooterY - 9},
                           layout::boxed(layout::kBody, 150, Align::Center));
}

}  // namespace kingdoms
