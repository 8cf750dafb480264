/*
 * Follows a purchase from the app store's report to the server's answer. The receipt is filed on
 * disk, the store is told that the purchase is finished, and request 9000 carries the receipt to
 * the server, whose reply 9001 settles it. The tests break this path at different points and check
 * that a receipt is neither lost nor credited twice. The last part destroys and rebuilds the whole
 * client around a server that keeps running.
 */
#include <gmock/gmock.h>

#include "runtime/LibLogin.h"
#include "runtime/LibStore.h"
#include "support/RuntimeRig.h"
#include "support/TestServer.h"

namespace kingdoms {
namespace {

using platform::Transaction;
using testing::ElementsAre;
using testing::IsEmpty;

// The receipt text carries the identifier, so a request shows which purchase it belongs to.
Transaction purchase(const std::string& identifier) {
    return {Transaction::State::Purchased, identifier, "1200002", "receipt-" + identifier};
}

class LibStoreTest : public testing::Test, public RuntimeRig {
protected:
    void start() {
        logIn();
        client.libStore.init();
    }

    // Takes all waiting requests but returns only the receipts; the others are gone afterwards.
    std::vector<std::string> takeReceipts() {
        std::vector<std::string> receipts;
        for (const auto& request : peer.takeRequests()) {
            if (request.op == 9000)
                receipts.push_back((*Value::parse(request.fields.at(0)))["receipt"].asText());
        }
        return receipts;
    }

    // Reads the file anew on each call, so it shows what is on disk and not what the client
    // remembers.
    Value saved() const { return Value::parse(files::read(file).value_or("")); }

    TestAppStore& store = device.appStore();
    const std::filesystem::path file = stage.device().documents / "prepaidRecord.data";
};

TEST_F(LibStoreTest, SendsReceiptsOneAtATime) {
    start();
    store.report(purchase("a"));
    store.report(purchase("b"));
    store.report(purchase("a"));
    // The store may forget the purchases before the server has answered, because they are already
    // on file.
    EXPECT_THAT(store.unfinished, IsEmpty());
    const auto requests = peer.takeRequests();
    // The second receipt waits for the first one's answer, and the repeated report of "a" adds
    // nothing.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(
        Value::parse(requests[0].fields.at(0)),
        (Value{
            {"paymentId", "1200002"}, {"receipt", "receipt-a"}, {"op", 9000}, {"deviceID", "test-device"}}));
    EXPECT_EQ(saved()["b"],
              (Value{{"userId", 1001},
                     {"server", "127.0.0.1:" + std::to_string(peer.port())},
                     {"synced", false},
                     {"transaction",
                      {{"identifier", "b"}, {"productIdentifier", "1200002"}, {"receipt", "receipt-b"}}}}));

    // Answer 3 means the server already has the receipt, so it is dropped and the next one goes
    // out. Only the second answer updates the gold.
    receive(9001, {{"ret", 3}});
    EXPECT_THAT(takeReceipts(), ElementsAre("receipt-b"));
    receive(9001);
    EXPECT_THAT(takeDialogs(), ElementsAre("alert " + _("prepaid_receipt_exist_error"), "credited"));
    EXPECT_EQ(current()->goldUpdates, 1);
    EXPECT_EQ(files::read(file), "[]");
}

TEST_F(LibStoreTest, APriceErrorOrAnUnlistedOrUnreadableAnswerKeepsTheReceiptUntilTheNextLogin) {
    start();
    store.report(purchase("a"));
    // A known price error, a code without a rule of its own, a missing code and a text in place of
    // a number. The last two show no dialog.
    const std::pair<Value, std::vector<std::string>> answers[] = {{1, {"alert " + _("prepaid_price_error")}},
                                                                  {111, {"error " + _("exception_111")}},
                                                                  {Value(), {}},
                                                                  {"paid", {}}};
    for (const auto& [ret, dialogs] : answers) {
        takeReceipts();
        peer.reply({{"op", 9001}, {"ret", ret}});
        // Long enough for a repeat to show, yet none may come before the next login.
        driver.skip(20'000);
        EXPECT_EQ(takeDialogs(), dialogs) << ret;
        EXPECT_THAT(takeReceipts(), IsEmpty());
        EXPECT_TRUE(saved().has("a"));

        peer.hangUp();
        tick();
        receive(6);
        // Filed receipts are sent some time after the login, not together with it.
        driver.skip(8000);
        EXPECT_THAT(takeReceipts(), ElementsAre("receipt-a"));
    }
}

TEST_F(LibStoreTest, AReceiptTooLargeToSendStaysFiledAndHoldsUpNoOther) {
    start();
    // This exceeds the 65,535 bytes that a frame can hold, so it can never be sent and must not
    // block the queue.
    store.report({Transaction::State::Purchased, "a", "1200002", std::string(70'000, 'r')});
    store.report(purchase("b"));
    EXPECT_THAT(takeReceipts(), ElementsAre("receipt-b"));
    receive(9001);
    EXPECT_TRUE(saved().has("a"));
    EXPECT_FALSE(saved().has("b"));
}

TEST_F(LibStoreTest, OtherOutcomesAreToldAndFinished) {
    start();
    store.report({.state = Transaction::State::Cancelled, .identifier = "a"});
    store.report({.state = Transaction::State::Failed, .identifier = "b", .errorString = "no card"});
    store.report({.state = Transaction::State::Other, .identifier = "c"});
    EXPECT_THAT(takeDialogs(), ElementsAre("tip " + _("prepaid_cancel"),
                                           "alert " + _("prepaid_transAction_fail") + "no card",
                                           "alert " + _("prepaid_receipt_unknownError")));
    // These outcomes leave no receipt, but the store must still be told that they are dealt with.
    EXPECT_THAT(store.unfinished, IsEmpty());
    EXPECT_THAT(takeReceipts(), IsEmpty());
}

TEST_F(LibStoreTest, APurchaseStaysWithTheStoreUntilItIsSavedOrAnswered) {
    start();
    // A folder with something in it stands where the file should go, so saving fails. The store
    // then keeps the purchase until the server's answer settles it.
    std::filesystem::create_directories(file / "in the way");
    store.report(purchase("a"));
    EXPECT_EQ(store.unfinished.size(), 1U);
    receive(9001);
    EXPECT_THAT(store.unfinished, IsEmpty());
}

TEST_F(LibStoreTest, AReceiptWaitsForItsOwnPlayer) {
    start();
    store.report(purchase("first player's"));
    client.libLogin.logout();
    // Nobody is logged in, so there is no buyer to file this under. It stays unfinished with the
    // store and goes to the next player who logs in.
    store.report(purchase("nobody's"));
    EXPECT_EQ(store.unfinished.size(), 1U);
    client.libLogin.logout();  // as the server screen's way back does; the purchase stays queued

    model.loginUserId = "1002";
    logIn();
    driver.skip(9000);
    EXPECT_THAT(takeReceipts(), ElementsAre("receipt-nobody's"));
    receive(9001);
    EXPECT_THAT(takeReceipts(), IsEmpty());
    // Filed under the first player, so the second one's login must not send it.
    EXPECT_TRUE(saved().has("first player's"));
    EXPECT_THAT(store.unfinished, IsEmpty());
}

TEST_F(LibStoreTest, APurchaseReportedAsTheStoreStartsJoinsTheFiledOnes) {
    const Value filed{
        {"userId", 2002},
        {"server", "127.0.0.1:" + std::to_string(peer.port())},
        {"synced", false},
        {"transaction", {{"identifier", "old"}, {"productIdentifier", "1200001"}, {"receipt", "r"}}}};
    files::writeAtomically(file, Value{{"old", filed}}.dump());
    // The store reports this purchase as soon as it starts. The file must have been read by then,
    // or saving the new receipt would wipe out the old one.
    store.unfinished = {purchase("new")};
    start();
    EXPECT_EQ(saved()["old"], filed);
    EXPECT_TRUE(saved().has("new"));
}

TEST_F(LibStoreTest, ADamagedFileIsSetAside) {
    files::writeAtomically(file, R"({"a": {"userId")");
    start();
    store.report(purchase("b"));
    // The unreadable text is kept unchanged under another name, and the new file starts with the
    // new receipt alone.
    EXPECT_EQ(files::read(file.string() + ".damaged1"), R"({"a": {"userId")");
    EXPECT_EQ(saved().size(), 1);
}

// The order matters: the test compares these values to decide how far a purchase gets before the
// kill.
enum class Kill {
    BeforeTheReport,
    BeforeTheStoreHears,
    BeforeTheServerHears,
    BeforeTheAnswer,
    AfterTheAnswer
};

// Each run builds a new client on the same folder, server and clock, which all outlive it.
// Destroying the client stands for the kill.
class ReceiptAcrossAKill : public testing::TestWithParam<Kill> {
protected:
    std::unique_ptr<RuntimeRig> run(std::vector<Transaction> unfinished) {
        auto rig = std::make_unique<RuntimeRig>(
            TestPlatformOptions{.clock = standIn.sharedClock(), .documents = documents.path()});
        // The server gets its turn before each frame, so requests are answered as the driver moves
        // on.
        rig->driver.beforeFrame = [this] { standIn.server().poll(); };
        rig->device.appStore().unfinished = std::move(unfinished);
        rig->model.loginUserId = std::to_string(player.id());
        rig->startLogin(standIn.server().port());
        // Gives the login time to finish before the store starts reporting.
        rig->driver.skip(500, 100);
        rig->client.libStore.init();
        return rig;
    }

    files::TemporaryFolder documents;
    TestServer standIn;
    standin::Player& player =
        standIn.server().createPlayer({.passport = RuntimeRig::kPassport, .password = RuntimeRig::kPassword});
};

TEST_P(ReceiptAcrossAKill, IsCreditedOnce) {
    const Kill kill = GetParam();
    const auto goldBefore = player.user.goldCoin;
    auto rig = run({});
    // With the connection cut before the report, the receipt is filed but does not reach the
    // server.
    if (kill == Kill::BeforeTheServerHears) standIn.server().dropConnections();
    if (kill > Kill::BeforeTheReport) rig->device.appStore().report(purchase("a"));
    // The server handles the receipt, but the client is gone before it reads the answer. The filed
    // copy is then sent a second time and must not be credited again.
    if (kill == Kill::BeforeTheAnswer) standIn.server().poll();
    if (kill == Kill::AfterTheAnswer) rig->tick();
    // The old client must be gone before the next one opens the same folder.
    rig.reset();

    // In the first two cases the store was never told, so it reports the purchase again. In the
    // second the receipt is also on file, and the two must count as one.
    rig = run(kill <= Kill::BeforeTheStoreHears ? std::vector{purchase("a")} : std::vector<Transaction>());
    rig->driver.skip(20'000);
    // One credit adds 160; a receipt credited twice would add 320.
    EXPECT_EQ(player.user.goldCoin, goldBefore + 160);
    EXPECT_EQ(files::read(documents.path() / "prepaidRecord.data"), "[]");
    EXPECT_THAT(rig->device.appStore().unfinished, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LibStore, ReceiptAcrossAKill,
                         testing::Values(Kill::BeforeTheReport, Kill::BeforeTheStoreHears,
                                         Kill::BeforeTheServerHears, Kill::BeforeTheAnswer,
                                         Kill::AfterTheAnswer));

}  // namespace
}  // namespace kingdoms
