#include "runtime/LibStore.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "runtime/I18n.h"
#include "runtime/LibSocket.h"
#include "runtime/SceneBase.h"

namespace kingdoms {
namespace {

using platform::Transaction;

constexpr Millis kRetryInterval = 8000;

/// The server's refusals 1 to 5. Only the first may turn out otherwise next time.
constexpr std::array<std::string_view, 5> kRefusals{"prepaid_price_error", "prepaid_user_error",
                                                    "prepaid_receipt_exist_error",
                                                    "prepaid_connect_loss_error", "prepaid_receipt_error"};
constexpr int kPriceError = 1;

}  // namespace

LibStore::LibStore(Client& client, const std::filesystem::path& documents)
    : client_(client), prepaidRecord_(documents / "prepaidRecord.data") {}

platform::AppStore& LibStore::store() const {
    return *client_.stage.platform().appStore;
}

void LibStore::init() {
    if (std::exchange(initialized_, true)) return;
    // The file first: a purchase that the store reports as it starts would be saved over unread receipts.
    prepaidRecord_.LoadRecord();

    EventBus& bus = client_.stage.bus();
    bus.listen(events::reply(protocol::C_USER_MOBILE_PAYMENT + 1), *this,
               [this](const ReplyEvent& event) { Listener9001(event); });
    bus.listen(events::kGameLogin, *this, [this](const Event&) { reLoginHandler(); });
    bus.listen(events::kCheckCachedReceipt, *this, [this](const Event&) { checkTransaction(); });
    client_.stage.scheduler().every(*this, kRetryInterval, [this] { freshTransaction(); });
    store().init(guard([this](const Transaction& transaction) { transactionCallback(transaction); }));
}

void LibStore::transactionCallback(const Transaction& transaction) {
    Navigator& navigator = client_.navigator;
    client_.stage.setBusy(false);
    switch (transaction.state) {
        case Transaction::State::Purchased:
            checkQueue_.push_back(transaction);
            filePurchases();
            return checkTransaction();
        case Transaction::State::Cancelled: navigator.popUpTip(client_.i18n._("prepaid_cancel")); break;
        case Transaction::State::Failed:
            navigator.newAlert(client_.i18n._("prepaid_transAction_fail") + transaction.errorString);
            break;
        case Transaction::State::Other:
            navigator.newAlert(client_.i18n._("prepaid_receipt_unknownError"));
            break;
    }
    store().finishTransaction(transaction);
}

void LibStore::filePurchases() {
    const auto current = buyer();
    if (!current) return;
    for (const Transaction& purchase : std::exchange(checkQueue_, {})) {
        if (prepaidRecord_.addRecord(purchase, *current)) {
            store().finishTransaction(purchase);
        } else {
            checkQueue_.push_back(purchase);
        }
    }
}

void LibStore::checkTransaction() {
    const auto current = buyer();
    if (running_ || !current) return;
    while (true) {
        currentRecord_ = prepaidRecord_.getUnSyncedRecord(*current, unsendable_);
        if (currentRecord_.isAbsent()) return;

        const Value request{{"paymentId", currentRecord_["transaction"]["productIdentifier"]},
                            {"receipt", currentRecord_["transaction"]["receipt"]},
                            {"op", protocol::C_USER_MOBILE_PAYMENT},
                            {"deviceID", client_.stage.device().id}};
        // Only a request that went out is waited for: one too large for a frame would block the queue.
        running_ = client_.libSocket.send(protocol::C_USER_MOBILE_PAYMENT, {request.dump()});
        if (running_) return;
        // It stays in the file, paid for, and the others go first.
        unsendable_.insert(currentRecord_["transaction"]["identifier"].asText());
    }
}

void LibStore::Listener9001(const ReplyEvent& event) {
    client_.stage.setBusy(false);
    const std::optional<int> answer = event.value["ret"].toInt();
    // An answer that says nothing readable is no proof of payment: the receipt waits for the next login.
    if (!answer) return log::warning("receipt answer kept: its ret is not a number");
    const int ret = *answer;
    if (ret >= 1 && ret <= std::ssize(kRefusals)) {
        client_.navigator.newAlert(client_.i18n._(kRefusals[ret - 1]));
        if (ret == kPriceError) return;
    } else if (client_.exception.throw_(event)) {
        // A refusal of any other code is no payment either: crediting it would delete a paid receipt.
        return;
    } else {
        if (SceneBase* screen = client_.libScene.newInterface()) screen->updateGold();
        client_.navigator.openWindowPrepaidSuccess();
    }
    finishRecord();
    running_ = false;
    checkTransaction();
}

void LibStore::finishRecord() {
    const Value record = std::exchange(currentRecord_, {});
    if (record.isAbsent()) return;
    prepaidRecord_.deleteRecord(record);

    // A purchase that never reached the file is settled now all the same.
    const std::string identifier = record["transaction"]["identifier"].asText();
    const auto unsaved = std::ranges::find(checkQueue_, identifier, &Transaction::identifier);
    if (unsaved == checkQueue_.end()) return;
    store().finishTransaction(*unsaved);
    std::erase_if(checkQueue_,
                  [&](const Transaction& purchase) { return purchase.identifier == identifier; });
}

void LibStore::freshTransaction() {
    if (currentRecord_.isAbsent() || running_) return;
    currentRecord_ = Value();
    checkTransaction();
}

void LibStore::reLoginHandler() {
    forgetRequest();
    filePurchases();
}

std::optional<PrepaidRecord::Buyer> LibStore::buyer() const {
    const Model& model = client_.model;
    if (!model.loginUser || !model.loginUserId) return std::nullopt;
    const std::optional<double> number = parseNumber(*model.loginUserId);
    return PrepaidRecord::Buyer{
        .userId = number ? Value(*number) : Value(*model.loginUserId),
        .server = model.loginUser->serverHost + ":" + std::to_string(model.loginUser->serverPort)};
}

}  // namespace kingdoms
