#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "base/Value.h"
#include "platform/AppStore.h"

namespace kingdoms {

/// The file of store receipts for which the game server has not yet answered.
class PrepaidRecord {
public:
    /// Whom a purchase is to be credited to.
    struct Buyer {
        Value userId;
        /// "host:port"
        std::string server;
    };

    struct Presence {
        bool exists = false;
        /// Also true when there is no record.
        bool isBuyers = true;
        bool synced = false;
    };

    explicit PrepaidRecord(std::filesystem::path file) : file_(std::move(file)) {}

    /// A file that does not decode is set aside under another name, never overwritten.
    bool LoadRecord();
    bool SaveRecord();

    /// True once the receipt is safely in the file. A known transaction is not added again.
    bool addRecord(const platform::Transaction& transaction, const Buyer& buyer);
    Presence haveRecord(const platform::Transaction& transaction, const Buyer& buyer) const;
    /// The buyer's oldest record whose identifier is not among `skipped`, or an absent value.
    Value getUnSyncedRecord(const Buyer& buyer, const std::set<std::string>& skipped = {}) const;
    std::string getRecordListStr() const;
    void deleteRecord(const Value& record);

private:
    std::filesystem::path file_;
    /// By transaction identifier.
    Value records_ = Value::object();
    /// The file holds something unreadable that could not be moved away yet.
    bool fileInTheWay_ = false;
};

}  // namespace kingdoms
