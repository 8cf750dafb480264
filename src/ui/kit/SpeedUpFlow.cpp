#include "ui/kit/SpeedUpFlow.h"

#include "runtime/LibScene.h"
#include "runtime/events.h"
#include "ui/LibUI.h"

namespace kingdoms {

SpeedUpFlow::SpeedUpFlow(Client& of) : Services(of) {
    // A reply lost with the connection never comes; a new login starts afresh.
    stage.bus().listen(events::kGameLogin, *this, [this](const Event&) { end(); });
}

void SpeedUpFlow::end() {
    patience_.cancel();
    stage.bus().unlisten(events::reply(protocol::S_MAINCITY_ENDCD_COSTS), *this);
    stage.bus().unlisten(events::reply(protocol::S_MAINCITY_ENDCD), *this);
}

void SpeedUpFlow::ask(int op, void (SpeedUpFlow::*listener)(const ReplyEvent&), Value id) {
    model.get(op, this, listener, {{"id", std::move(id)}});
    // An answer that never comes would otherwise refuse every later speed-up until the next login.
    patience_ = stage.scheduler().after(*this, LibScene::kPatience, [this] { end(); });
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
    ask(protocol::C_MAINCITY_ENDCD_COSTS, &SpeedUpFlow::Listener306, options_.id);
}

void SpeedUpFlow::Listener306(const ReplyEvent& event) {
    end();
    if (exception.throw_(event)) return;
    if (caller_) options_.onOffer(event);
    const Value price = event.value["needCoin"];
    client.state<LibUI>().newConfirm(this, _(options_.textKey, {{options_.placeholder, price}}),
                                     [this, run = run_, price] { finish(run, price.asNumber()); });
}

void SpeedUpFlow::finish(int run, double price) {
    if (run != run_ || isAwaiting()) return;
    if (options_.checkGold && model.checkLackingGold(price)) return;
    const Value id = options_.finishByNumber ? Value(options_.id.toNumber()) : options_.id;
    ask(protocol::C_MAINCITY_ENDCD, &SpeedUpFlow::Listener308, id);
}

void SpeedUpFlow::Listener308(const ReplyEvent& event) {
    end();
    if (exception.throw_(event)) return;
    options_.onCache(event);
    // A caller that has gone is not called back: its callback would reach into what is no more.
    if (caller_) options_.onDone(event);
}

}  // namespace kingdoms
