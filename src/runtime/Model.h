#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "data/builtIn.h"
#include "runtime/AccountRow.h"
#include "runtime/CooldownEntry.h"
#include "runtime/ServerRecord.h"
#include "runtime/events.h"

namespace kingdoms {

class Client;

/// What the player is told wherever gold could otherwise be bought.
inline constexpr const char* kTopUpClosed = "ช่วงCBTไม่สามารถเติมเงินได้";

/// `text` keeps whatever markup its sender wrote.
struct ChatLine {
    std::string text;
    Color color;
};

/// The reply cache: sends requests, keeps the replies that their handlers choose to keep, and keeps
/// the user object current.
class Model : public Owner {
public:
    Model(Client& client, std::vector<data::PriceRow> prices);

    /// Sends a request. The handler hears replies of that number until the listener stops listening or
    /// ends; a screen that is the listener is not shown before the reply has come. With `useCache`, a
    /// stored reply is handed over at once instead.
    void get(int op, Owner* listener, ReplyHandler handler, const Value& params = {}, bool useCache = false);
    template <class Listener, class Base>
    void get(int op, Listener* listener, void (Base::*handler)(const ReplyEvent&), const Value& params = {},
             bool useCache = false) {
        get(
            op, listener, [listener, handler](const ReplyEvent& event) { (listener->*handler)(event); },
            params, useCache);
    }
    /// Sends a request whose reply the caller has no use for.
    void get(int op, const Value& params = {});

    /// Stores the reply, if its `ret` is 0.
    void set(const ReplyEvent& event);
    void del(int replyNumber) { replies_.erase(replyNumber); }
    /// The stored reply itself, not a copy; absent when there is none.
    Value operator[](int replyNumber) const;

    // The user object. Every reply 202 replaces it, so read it anew at each use.
    Value getUserObject() const;
    Value getUser() const { return getUserObject()["user"]; }
    Value getUserExtend() const { return getUserObject()["userExtend"]; }
    /// Anything but a record is ignored.
    void setUser(const Value& user);
    /// Likewise; the client's own `countWarehouse` is carried over.
    void setUserExtend(const Value& userExtend);
    /// The step that the tutorial has reached; nothing once it is over.
    std::optional<int> tutorialStep() const;
    /// Derives `buildQueueData`, `buildQueueNumber` and `freeBuildQueue`, which counts the slots in use.
    void refreshBuildingQueue();
    /// Makes these rows the build queue, and counts them likewise.
    void setBuildQueue(const Value::Array& slots);
    /// The rows of `buildQueueData` that are build slots: a bought slot's reply may leave other cooldowns
    /// there.
    Value::Array buildSlots() const;
    /// A row of `userBuildings`, or an absent value.
    Value getBuildingByType(int type) const;
    std::optional<CooldownEntry> getCooldownTime(int kind) const;

    /// How many zones of silver mines a world city has; 0 for an unknown city.
    int getZoneId(int cityId) const;
    /// The price rows of a `staticInfo` action, in order.
    std::vector<data::PriceRow> getConsumeData(int actionId) const;
    /// The first of those prices, if there is any.
    std::optional<double> firstPrice(int actionId) const;
    /// True, after telling the player, when there is less gold than `need`: the caller must stop.
    bool checkLackingGold(double need);

    /// After an accepted login: follows the user's updates and chat.
    void listenToServer();
    /// Asks for the building reply, whose prices the top bar and the build queue quote.
    void requestBuildings();
    /// Drops every stored reply and chat line, which belong to the account that leaves. The guide marker and
    /// the prices stay.
    void forgetPlayer();
    /// Drops `loginUser`, `loginUserId` and `servers`.
    void forgetLogin();

    /// The last lines, oldest first.
    std::vector<ChatLine> chats;
    /// The pending guide marker; empty when there is none.
    std::string newbie;
    /// When the elite armies rally next, as the campaign map last heard it.
    std::string armyRefreshTime;
    std::vector<data::PriceRow> consume_statics;
    std::optional<AccountRow> loginUser;
    std::optional<std::string> loginUserId;
    std::optional<std::vector<ServerRecord>> servers;
    std::optional<Seconds> suspendedTime;
    /// From the update banner: a web address, or empty.
    std::string updateUrl;
    Value AdReport;

private:
    void listen(std::string_view name, void (Model::*handler)(const Event&));
    void loadDataComplete(const Event& event);
    void Listener202(const ReplyEvent& event);
    void Listener208(const ReplyEvent& event);
    void Listener216(const ReplyEvent& event);
    void Listener302(const ReplyEvent& event);
    void Listener11(const ReplyEvent& event);
    void nobilityGuide(const ReplyEvent& event);
    void replaceCooldown(const Value& row);
    void updateGold() const;
    ChatLine chatLine(const Value& push) const;

    Client& client_;
    std::map<int, Value> replies_;
};

}  // namespace kingdoms
