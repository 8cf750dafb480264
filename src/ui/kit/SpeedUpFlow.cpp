#include "ui/kit/SpeedUpFlow.h"

#include "ui/LibUI.h"

namespace kingdoms {

void SpeedUpFlow::start(const Owner* caller, SpeedUpOptions options) {
    caller_ = caller;
    options_ = std::move(options);
    model.get(protocol::C_MAINCITY_ENDCD_COSTS, this, &SpeedUpFlow::Listener306, {{"id", options_.id}});
}

void SpeedUpFlow::Listener306(const ReplyEvent& event) {
    stage.bus().unlisten(event.name, *this);
    if (exception.throw_(event)) return;
    if (caller_) options_.onOffer(event);
    const Value price = event.value["needCoin"];
    client.state<LibUI>().newConfirm(this, _(options_.textKey, {{options_.placeholder, price}}),
                                     [this, price] { finish(price.asLong()); });
}

void SpeedUpFlow::finish(std::int64_t price) {
    if (options_.checkGold && model.checkLackingGold(price)) return;
    const Value id = options_.finishByNumber ? Value(options_.id.toNumber()) : options_.id;
    model.get(protocol::C_MAINCITY_ENDCD, this, &SpeedUpFlow::Listener308, {{"id", id}});
}

void SpeedUpFlow::Listener308(const ReplyEvent& event) {
    stage.bus().unlisten(event.name, *this);
    if (exception.throw_(event)) return;
    if (caller_) options_.onDone(event);
}

}  // namespace kingdoms
