/*
 * Sends requests, caches accepted replies by number and keeps the cached user object up to date. A
 * request goes out under its own number and is answered on the event bus under the next one, where
 * the listener's handler decides whether to store the reply. Server pushes then patch parts of the
 * stored reply 202, from which the build queue is derived and the screen's gold redrawn. Stored
 * values are shared, not copied, so writing to one that was read from the cache changes the cache
 * itself.
 */
#include "runtime/Model.h"

#include <algorithm>
#include <array>

#include "runtime/I18n.h"
#include "runtime/LibSocket.h"
#include "runtime/LibTable.h"
#include "runtime/SceneBase.h"
#include "runtime/TeamReports.h"

namespace kingdoms {
namespace {

constexpr std::size_t kMaxChatLines = 30;
constexpr int kSystemChannel = 1;
constexpr Color kSystemColor{36, 255, 0};
constexpr Color kKingdomColor{255, 156, 0};
constexpr Color kAllianceColor{255, 250, 0};
constexpr Color kWorldColor{0, 255, 252};

/// A rank that comes with a guide of its own, and the number by which the server notes that it was shown.
struct TitleGuide {
    int nobilityId;
    std::string_view marker;
    int type;
};

constexpr std::array<TitleGuide, 4> kTitleGuides{{
    {6, data::marker::kRepute4000, 4},
    {14, data::marker::kRepute38000, 5},
    {38, data::marker::kRepute470000, 6},
    {41, data::marker::kRepute500000, 7},
}};

std::string requestText(int op, const Value& params) {
    // An object passed as params is shared, so `op` is written into the caller's own value;
    // anything else is replaced by a fresh object.
    const Value request = params.isObject() ? params : Value::object();
    request.set("op", op);
    return request.dump();
}

}  // namespace

Model::Model(Client& client, std::vector<data::PriceRow> prices)
    : consume_statics(std::move(prices)), client_(client) {}

// The reply to a request has the next number: 201 is answered by 202. With a cached reply the
// handler runs before this call returns, and nothing is sent, subscribed or waited for.
void Model::get(int op, Owner* listener, ReplyHandler handler, const Value& params, bool useCache) {
    const int number = op + 1;
    const std::string name = events::reply(number);
    if (const Value stored = (*this)[number]; useCache && stored.isPresent()) {
        if (handler) handler({name, stored});
        return;
    }

    // A request that could not be sent must leave no listener behind, and no screen waiting for a
    // reply to it.
    if (!client_.libSocket.send(op, {requestText(op, params)})) return;
    if (listener && handler) client_.stage.bus().listen(name, *listener, std::move(handler));
    // The cast gives null for a missing listener and for an owner that is no screen, so neither
    // waits.
    if (auto* screen = dynamic_cast<SceneBase*>(listener)) screen->waitFor(number);
}

void Model::get(int op, const Value& params) {
    get(op, nullptr, nullptr, params);
}

void Model::set(const ReplyEvent& event) {
    // The number is optional, so a reply without a numeric `ret` does not equal 0 and is not
    // stored. A refused reply leaves the earlier one in place.
    if (event.value["ret"].toNumber() == 0) replies_[events::replyNumber(event.name)] = event.value;
}

Value Model::operator[](int replyNumber) const {
    const auto found = replies_.find(replyNumber);
    return found == replies_.end() ? Value() : found->second;
}

void Model::loadDataComplete(const Event& event) {
    const int number = event.value.asInt();
    client_.stage.setBusy(false);
    // The load counts as complete only when the scene library says so for this number; the busy
    // indicator is lowered in either case.
    if (client_.libScene.markArrived(number)) client_.stage.bus().dispatch(events::kLoadComplete);
    // Only once the report's own screen has been shown may a held one take over.
    if (number == protocol::S_BATTLE_GET_REPORT) client_.state<TeamReports>().reportSettled();
}

void Model::listen(std::string_view name, void (Model::*handler)(const Event&)) {
    client_.stage.bus().listen(name, *this, [this, handler](const Event& event) { (this->*handler)(event); });
}

void Model::listenToServer() {
    listen(events::reply(protocol::S_USER_OBJ), &Model::Listener202);
    listen(events::reply(protocol::S_USER_UPDATA), &Model::Listener208);
    listen(events::reply(protocol::S_USER_HAVE_UPDATA), &Model::Listener216);
    listen(events::reply(protocol::S_CHAT), &Model::Listener11);
}

void Model::requestBuildings() {
    get(protocol::C_MAINCITY_BUILDINGS, this, &Model::Listener302);
}

void Model::forgetPlayer() {
    // Every reply goes, not only the user object: the world map draws a stored 902 without asking again, and
    // would show the next account the last one's world.
    client_.stage.bus().unlisten(events::kLoadDataComplete, *this);
    // The user object is absent from here until the next accepted reply 202, whose handler also
    // subscribes to kLoadDataComplete again.
    replies_.clear();
    chats.clear();
}

void Model::forgetLogin() {
    loginUser.reset();
    loginUserId.reset();
    servers.reset();
}

Value Model::getUserObject() const {
    return (*this)[protocol::S_USER_OBJ];
}

void Model::setUser(const Value& user) {
    if (user.isObject()) getUserObject().set("user", user);
}

void Model::setUserExtend(const Value& userExtend) {
    if (!userExtend.isObject() || getUserObject().isAbsent()) return;
    // The old count must be read before the next line replaces the record that holds it.
    userExtend.set("countWarehouse", getUserExtend()["countWarehouse"]);
    getUserObject().set("userExtend", userExtend);
}

std::optional<int> Model::tutorialStep() const {
    const Value extend = getUserExtend();
    // Only an explicit 0 in `isNewGuide` means that the tutorial is running; a missing flag counts
    // as over.
    return extend["isNewGuide"].toInt() == 0 ? extend["guideSteps"].toInt() : std::nullopt;
}

void Model::refreshBuildingQueue() {
    const Value userObject = getUserObject();
    if (!userObject.has("userTimes")) return;
    // The type is given as text because patterns match exactly, and a number would not find these
    // rows.
    setBuildQueue(
        LibTable::getItems(userObject["userTimes"], {{"type", std::to_string(data::COOLDOWN_BUILD)}}));
}

void Model::setBuildQueue(const Value::Array& slots) {
    const Value userObject = getUserObject();
    userObject.set("buildQueueData", Value::array(slots));
    userObject.set("buildQueueNumber", slots.size());
    // Despite its name the field counts occupied slots: three slots with two in use give a
    // `buildQueueNumber` of 3 and a `freeBuildQueue` of 2.
    userObject.set("freeBuildQueue", std::ranges::count_if(slots, isBuildSlotInUse));
}

Value::Array Model::buildSlots() const {
    Value::Array slots = getUserObject()["buildQueueData"].items();
    std::erase_if(slots, [kind = std::to_string(data::COOLDOWN_BUILD)](const Value& slot) {
        return slot["type"].asText() != kind;
    });
    return slots;
}

Value Model::getBuildingByType(int type) const {
    return getUserObject()["userBuildings"].find("typeId", std::to_string(type));
}

std::optional<CooldownEntry> Model::getCooldownTime(int kind) const {
    const Value row = getUserObject()["userTimes"].find("type", std::to_string(kind));
    if (row.isAbsent()) return std::nullopt;
    return CooldownEntry(row, client_.utils);
}

int Model::getZoneId(int cityId) const {
    const data::WorldCity* city = client_.tables.worldCitys.find(cityId);
    return city ? city->silverZones() : 0;
}

std::vector<data::PriceRow> Model::getConsumeData(int actionId) const {
    std::vector<data::PriceRow> rows;
    std::ranges::copy_if(consume_statics, std::back_inserter(rows),
                         [actionId](const data::PriceRow& row) { return row.id == actionId; });
    return rows;
}

std::optional<double> Model::firstPrice(int actionId) const {
    const std::vector<data::PriceRow> rows = getConsumeData(actionId);
    return rows.empty() ? std::nullopt : std::optional(rows.front().price);
}

bool Model::checkLackingGold(double need) {
    // Having exactly the needed amount is enough. Confirming the dialog only shows the tip that
    // top-ups are closed; the caller is told to stop whatever the answer.
    if (getUser()["goldCoin"].asNumber() >= need) return false;
    client_.navigator.newConfirm(*this, client_.i18n._("gold_To_Add", {{"needGold", need}}),
                                 [this] { client_.navigator.popUpTip(kTopUpClosed); });
    return true;
}

// The reply is stored before the queue and the gold are refreshed, because both are read from the
// cache and would otherwise show the previous user object. The completion event goes last, so its
// listeners find everything current.
void Model::Listener202(const ReplyEvent& event) {
    listen(events::kLoadDataComplete, &Model::loadDataComplete);
    set(event);
    nobilityGuide(event);
    refreshBuildingQueue();
    updateGold();
    client_.stage.bus().dispatch(events::kGetUserComplete);
}

// Applies a partial update: a part that the push lacks leaves the stored one untouched.
void Model::Listener208(const ReplyEvent& event) {
    const Value& push = event.value;
    setUser(push["user"]);
    setUserExtend(push["userExtend"]);
    nobilityGuide(event);
    if (push.has("userTimes")) {
        // Only the first row of the push is used. It has to be in place before the queue is
        // derived again, or the counts would miss it.
        replaceCooldown(push["userTimes"].at(0));
        refreshBuildingQueue();
    }
    if (push.has("userBuff")) getUserObject().set("userBuff", push["userBuff"]);
    updateGold();
}

// The push serves only as a signal; the whole user object is requested again and arrives through
// Listener202.
void Model::Listener216(const ReplyEvent& /*event*/) {
    get(protocol::C_USER_OBJ);
}

void Model::Listener302(const ReplyEvent& event) {
    // A re-login that comes before any user object has nobody else to lower the indicator.
    if (!client_.stage.bus().isListening(events::kLoadDataComplete, *this)) client_.stage.setBusy(false);
    set(event);
    setUser(event.value["user"]);
    setUserExtend(event.value["userExtend"]);
}

void Model::Listener11(const ReplyEvent& event) {
    // An empty message is shown as the notice about sending too often. Other lines are dropped
    // while there is no user, whose kingdom and alliance decide the channel.
    if (event.value["msg"].asText().empty()) {
        chats.push_back({client_.i18n._("chat_error_frequency"), kSystemColor});
    } else if (getUser().isPresent()) {
        chats.push_back(chatLine(event.value));
    }
    // Each call adds at most one line, so removing one is enough to hold the limit: the 31st
    // pushes out the oldest.
    if (chats.size() > kMaxChatLines) chats.erase(chats.begin());
    client_.stage.bus().dispatch(events::kUpdateChat);
}

// Channel numbers are built from ids: kingdom 2 speaks on 205 and alliance 12 on 1207. The endings
// 5 and 7 keep equal ids apart. A missing or unmatched type falls through to the world channel,
// and only system messages lose their tags.
ChatLine Model::chatLine(const Value& push) const {
    const auto line = [&](std::string_view labelKey, Color color, const std::string& message) {
        return ChatLine{client_.i18n._(labelKey) + push["name"].asText() + " : " + message, color};
    };
    const std::optional<double> channel = push["type"].toNumber();
    const std::string message = push["msg"].asText();
    const Value user = getUser();

    if (channel == kSystemChannel)
        return line("chat_channel_systen", kSystemColor, Utils::removeTags(message));
    if (channel == user["countryId"].asNumber() * 100 + 5)
        return line("chat_channel_kingdom", kKingdomColor, message);
    if (channel == user["allianceId"].asNumber() * 100 + 7)
        return line("chat_channel_alliance", kAllianceColor, message);
    return line("chat_channel_world", kWorldColor, message);
}

// Rank 14, for example, selects the second row: its marker becomes the pending guide and a request
// goes out with type 5. Ranks without a row change nothing.
void Model::nobilityGuide(const ReplyEvent& event) {
    if (event.value["userExtend"]["isTitle"].toInt() != 1) return;
    const int rank = event.value["user"]["nobilityId"].asInt();
    const auto* guide = std::ranges::find(kTitleGuides, rank, &TitleGuide::nobilityId);
    if (guide == kTitleGuides.end()) return;
    newbie = guide->marker;
    get(protocol::C_GUILD_ISFIRST, {{"type", guide->type}, {"value", 2}});
}

void Model::replaceCooldown(const Value& row) {
    if (!row.has("id")) return;
    const Value rows = getUserObject()["userTimes"];
    const std::vector<int> matches = LibTable::getIndex(rows, {{"id", row["id"]}});
    // The row is replaced inside the shared list, which updates the user object directly. A row
    // whose id is not there yet is ignored, not appended.
    if (!matches.empty()) rows.setAt(matches.front(), row);
}

void Model::updateGold() const {
    if (SceneBase* screen = client_.libScene.newInterface()) screen->updateGold();
}

}  // namespace kingdoms
