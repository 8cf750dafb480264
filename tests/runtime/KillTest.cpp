/*
 * Forks a child that saves receipts and settings in rounds until a timer kills it, then reopens
 * the same files in the parent and checks what survived. The moment of death moves a little
 * further into a round with each kill. Rounds are numbered by a counter kept in the database,
 * which tells the parent which receipts must be there.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include "runtime/DBHelper.h"
#include "runtime/PrepaidRecord.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

using namespace std::chrono_literals;

constexpr int kKills = 40;
constexpr auto kUsers = DBHelper::TABLE_USER;

// SIGKILL cannot be caught, so no destructor or flush runs in the dying process. The timer has to
// be created after the fork, since a child does not inherit timers.
void dieAfter(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // The nanosecond field must stay below one billion, so 1.5 s is split into 1 and 500,000,000.
    const itimerspec when{.it_value = {delay / 1s, (delay % 1s).count()}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        _exit(EXIT_FAILURE);
}

/// A child process saves round after round until it is killed; the parent then plays the next start.
class KillTest : public testing::Test, public RuntimeRig {
protected:
    static platform::Transaction purchase(int round) { return {.identifier = std::to_string(round)}; }

    // Both processes call this after the fork: the child to open the database for itself, the
    // parent to work from the files and not from what it had in memory.
    void restart() {
        client.dbHelper.openDB(stage.device().documents / "data.db");
        EXPECT_TRUE(receipts.LoadRecord());
    }

    int roundsSaved() const { return Value(client.utils.getSysValue("rounds")).asInt(); }

    // The receipt is filed before the counter moves, so a counter of n means that receipts 1 to n
    // were filed. A kill between the two leaves a receipt uncounted, and the next round files the
    // same number again.
    void saveRound() {
        const int round = roundsSaved() + 1;
        receipts.addRecord(purchase(round), buyer);
        client.utils.setSysValue("rounds", std::to_string(round));
        // The passport alternates so that each completed round moves the default mark from one
        // account to the other.
        client.utils.setAccountDefault({{"passport", round % 2 == 0 ? "even" : "odd"}});
    }

    /// The child warms up, times a round, and dies that many parts of `kKills` into the next.
    void saveUntilKilled(int parts) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            restart();
            saveRound();
            const auto start = std::chrono::steady_clock::now();
            saveRound();
            // With a round of 4 ms, kill 10 strikes after 4 * 10 / 40 = 1 ms. The first round is
            // left out of the timing because it also pays for warming up.
            dieAfter((std::chrono::steady_clock::now() - start) * parts / kKills);
            while (true) saveRound();
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by itself, for example through _exit, proves nothing and fails the
        // test here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    const PrepaidRecord::Buyer buyer{1001, "host:1"};
    PrepaidRecord receipts{stage.device().documents / "prepaidRecord.data"};
};

TEST_F(KillTest, LosesNoAccountSettingOrReceipt) {
    DBHelper& db = client.dbHelper;
    for (const char* passport : {"even", "odd"})
        db.add(kUsers, {{"passport", passport}, {"passwd", kPassword}});

    for (int kill = 1; kill <= kKills; ++kill) {
        const int before = roundsSaved();
        ASSERT_NO_FATAL_FAILURE(saveUntilKilled(kill));
        restart();

        ASSERT_THAT(db.fetchAll(kUsers, {{"passport", "odd"}}, "passwd"),
                    testing::ElementsAre(Value{{"passwd", kPassword}}));
        // No row here would mean a kill caught the mark taken from one account and not yet given
        // to the other; two rows would mean the reverse.
        ASSERT_EQ(db.fetchAll(kUsers, {{"isDefault", 1}}).size(), 1U) << "after kill " << kill;
        // The child finishes two rounds before its timer starts.
        ASSERT_GE(roundsSaved(), before + 2);
        // Goes back to round 1, so receipts from earlier children are checked again after each
        // kill.
        for (int round = roundsSaved(); round > 0; --round)
            ASSERT_TRUE(receipts.haveRecord(purchase(round), buyer).exists) << round;
    }
}

}  // namespace
}  // namespace kingdoms
