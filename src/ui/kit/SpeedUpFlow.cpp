#include "ui/kit/SpeedUpFlow.h"

#include "runtime/events.h"
#include "ui/LibUI.h"

namespace kingdoms {

SpeedUpFlow::SpeedUpFlow(Client& of) : Services(of) {
    // A reply lost with the connection never comes; a new login starts afresh.
    stage.bus().listen(events::kGameLogin, *this, [this](const Event&) {
        stage.bus().unlisten(events::reply(protocol::S_MAINCITY_ENDCD_COSTS), *this);
        stage.bus().unlisten(events::reply(protocol::S_MAINCITY_ENDCD), *this);
    });
}

bool SpeedUpFlow::isAwaiting() const {
    return stage.bus().isListening(events::reply(protocol::S_MAINCITY_ENDCD_COSTS), *this) ||
           stage.bus().isListening(events::reply(protocol::S_MAINCITY_ENDCD), *this);
}

void SpeedUpFlow::start(const Owner* caller, SpeedUpOptions options) {
    if (isAwaiting()) return;
    caller_ = caller;
    options_ = std::move(options);
    ++run_;
    model.get(protocol::C_MAINCITY_ENDCD_COSTS, this, &SpeedUpFlow::Listener306, {{"id", options_.id}});
}

void SpeedUpFlow::Listener306(const ReplyEvent& event) {
    stage.bus().unlisten(event.name, *this);
    if (exception.throw_(event)) return;
    if (!caller_) return;
    options_.onOffer(event);
    const Value price = event.value["needCoin"];
    client.state<LibUI>().newConfirm(caller_.get(), _(options_.textKey, {{options_.placeholder, price}}),
                                     [this, run = run_, price] { finish(run, price.asLong()); });
}

void SpeedUpFlow::finish(int run, std::int64_t price) {
    if (run != run_ || isAwaiting() || !caller_) return;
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
