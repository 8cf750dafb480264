/*
 * Keeps store receipts in memory, keyed by transaction identifier and marked with their buyer, and
 * mirrors them to one file. Each addition or removal changes memory first and then writes the
 * whole set again. A file that cannot be decoded is moved aside before anything is written in its
 * place.
 */
#include "runtime/PrepaidRecord.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/log.h"
#include "runtime/LibTable.h"

namespace kingdoms {
namespace {

Value boughtBy(const PrepaidRecord::Buyer& buyer) {
    return {{"userId", buyer.userId}, {"server", buyer.server}};
}

Value identifierOf(const Value& record) {
    return record["transaction"]["identifier"];
}

}  // namespace

bool PrepaidRecord::LoadRecord() {
    log::info("LoadRecord..");
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return true;

    // Unreadable and undecodable content both end as an absent value, which the check below turns
    // away.
    const Value content = Value::parse(files::read(file_).value_or("")).value_or(Value());
    if (!content.isObject() && !content.isArray()) {
        log::warning(fmt::format("app crash: {} does not decode", file_.string()));
        // Stays true if the move failed, so that SaveRecord tries it again and does not overwrite
        // the file.
        fileInTheWay_ = !files::setAside(file_);
        return false;
    }
    // The file may hold a list or an object, as an empty set is written as "[]". Setting each
    // record under its identifier gives the keyed form in both cases, with one record per
    // identifier.
    records_ = Value::object();
    for (const Value& record : content.items()) records_.set(identifierOf(record).asText(), record);
    return true;
}

bool PrepaidRecord::SaveRecord() {
    if (fileInTheWay_) fileInTheWay_ = !files::setAside(file_);
    if (fileInTheWay_ || !files::writeAtomically(file_, records_.empty() ? "[]" : records_.dump())) {
        log::warning(fmt::format("app crash: {} cannot be written", file_.string()));
        return false;
    }
    log::info("\n->SavePlayerRecord..done.\n");
    return true;
}

// A receipt already filed keeps its first buyer and its state. Saving happens even then, so
// calling again after a failed write retries it without adding a second record.
bool PrepaidRecord::addRecord(const platform::Transaction& transaction, const Buyer& buyer) {
    if (!haveRecord(transaction, buyer).exists) {
        const Value record = boughtBy(buyer);
        record.set("synced", false);
        record.set("transaction", {{"identifier", transaction.identifier},
                                   {"productIdentifier", transaction.productIdentifier},
                                   {"receipt", transaction.receipt}});
        records_.set(transaction.identifier, record);
    }
    return SaveRecord();
}

PrepaidRecord::Presence PrepaidRecord::haveRecord(const platform::Transaction& transaction,
                                                  const Buyer& buyer) const {
    const Value record = records_[transaction.identifier];
    if (record.isAbsent()) return {};
    // A record can exist and still belong to another account, or to the same user on another
    // server; both fields must agree.
    return {.exists = true,
            .isBuyers = record["userId"] == buyer.userId && record["server"] == Value(buyer.server),
            .synced = record["synced"].isTruthy()};
}

Value PrepaidRecord::getUnSyncedRecord(const Buyer& buyer, const std::set<std::string>& skipped) const {
    // Records of other buyers are left out first, then the first one whose identifier is not
    // skipped is returned; an absent value means that none is left.
    for (const Value& record : LibTable::getItems(records_, boughtBy(buyer))) {
        if (!skipped.contains(identifierOf(record).asText())) return record;
    }
    return {};
}

std::string PrepaidRecord::getRecordListStr() const {
    std::string list = "records on this machine : \n";
    for (const Value& record : records_.items()) {
        list += fmt::format("{} | {} | {}\n", record["transaction"]["productIdentifier"].asText(),
                            record["userId"].asText(), record["server"].asText());
    }
    return list;
}

void PrepaidRecord::deleteRecord(const Value& record) {
    // The record is found by its identifier, so a copy serves as well as the stored value.
    records_.erase(identifierOf(record).asText());
    SaveRecord();
}

}  // namespace kingdoms
