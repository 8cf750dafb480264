#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/PrepaidRecord.h"
#include "runtime/events.h"

namespace kingdoms {

class Client;

struct Product {
    int index = 0;
    std::string_view productIdentifier;
    /// The amount of gold.
    std::string_view title;
    double price = 0;
};

/// Gold purchases: keeps each store receipt until the game server has answered for it, and sends
/// them one at a time.
class LibStore : public Owner {
public:
    static constexpr std::array<Product, 5> products{{
        {1, "1200001", "50", 0.99},
        {2, "1200002", "160", 2.99},
        {3, "1200003", "280", 4.99},
        {4, "1200004", "600", 9.99},
        {5, "1200005", "1250", 19.99},
    }};

    LibStore(Client& client, const std::filesystem::path& documents);

    /// Starts the queue. Later calls do nothing.
    void init();
    bool initialized() const { return initialized_; }
    platform::AppStore& store() const;
    /// Stops waiting for an answer that the old connection owed; the timer sends the receipt again. Purchases
    /// not yet filed stay queued at a logout: they are paid for, and emptying the queue would lose them for
    /// the rest of the run, uncredited at the next login.
    void forgetRequest() { running_ = false; }

private:
    void transactionCallback(const platform::Transaction& transaction);
    void filePurchases();
    void checkTransaction();
    void Listener9001(const ReplyEvent& event);
    void finishRecord();
    void freshTransaction();
    void reLoginHandler();
    std::optional<PrepaidRecord::Buyer> buyer() const;

    Client& client_;
    PrepaidRecord prepaidRecord_;
    /// Paid for but not in the file yet, for want of a login or of disk space; unfinished with the store.
    std::vector<platform::Transaction> checkQueue_;
    /// The record whose request is out.
    Value currentRecord_;
    /// Identifiers of receipts too large for a request frame.
    std::set<std::string> unsendable_;
    bool running_ = false;
    bool initialized_ = false;
};

}  // namespace kingdoms
