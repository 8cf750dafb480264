/*
 * Buys build slots and writes the answers into the cached user data, whether or not the window
 * that asked is still open. awaited_ counts the purchases under way, and the reply listener stays
 * until the last is answered or a new login resets both. After a change to the slots the city
 * screen, if there is one, is told to redraw.
 */
#include "scenes/city/BuildQueue.h"

#include "runtime/SceneBase.h"
#include "scenes/city/WindowQueue.h"
#include "ui/LibUI.h"

namespace kingdoms {

BuildQueue::BuildQueue(Client& of) : Services(of) {
    // Answers lost with the connection never come; a new login starts afresh.
    stage.bus().listen(events::kGameLogin, *this, [this](const Event&) { end(); });
}

void BuildQueue::end() {
    awaited_ = 0;
    stage.bus().unlisten(events::reply(protocol::S_MAINCITY_ADDTEAM), *this);
}

void BuildQueue::buy(WindowQueue& window) {
    window_ = &window;
    model.get(protocol::C_MAINCITY_ADDTEAM, this, &BuildQueue::Listener354);
    // Counted when a listener is in place after the call, so that a request which registered none
    // does not leave an answer to wait for.
    if (stage.bus().isListening(events::reply(protocol::S_MAINCITY_ADDTEAM), *this)) ++awaited_;
}

void BuildQueue::Listener354(const ReplyEvent& event) {
    // Counted down before the error check, because a refusal is an answer too. With two purchases
    // under way, the first answer leaves 1 and keeps listening; the second leaves 0 and ends it.
    if (--awaited_ <= 0) end();
    if (exception.throw_(event)) return;

    model[protocol::S_MAINCITY_BUILDINGS].set("buildTeamGold", event.value["nextGold"]);
    for (const Value& row : event.value["userTimes"].items()) {
        row.set("type", row["type"].asText());
        // A row whose id is not stored yet is a new slot and is appended; a known one has been
        // replaced in place.
        if (!replaceRow(row)) model.getUserObject()["userTimes"].push(row);
    }
    model.setBuildQueue(event.value["userTimes"].items());
    if (WindowQueue* window = window_) window->slotBought();
    client.state<LibUI>().popUpTip(_("city_addQueueSuccess"));
    refreshCity();
}

void BuildQueue::takeSpedUp(const ReplyEvent& event) {
    replaceRow(event.value["userTime"]);
    model.refreshBuildingQueue();
    refreshCity();
}

bool BuildQueue::replaceRow(const Value& row) const {
    const Value stored = model.getUserObject()["userTimes"];
    bool replaced = false;
    for (int i = 0; i < stored.size(); ++i) {
        // Ids are compared as text, so a number and a string with the same digits match. A row
        // without an id matches nothing.
        if (!row.has("id") || stored.at(i)["id"].asText() != row["id"].asText()) continue;
        stored.setAt(i, row);
        replaced = true;
    }
    return replaced;
}

void BuildQueue::refreshCity() const {
    if (SceneBase* city = libScene.newInterface()) {
        city->refreshBuildBt();
        city->refreshTopGroup();
    }
}

}  // namespace kingdoms
