#pragma once

#include <map>
#include <mutex>
#include <string>

#include "base/Clock.h"
#include "standin/Archive.h"
#include "standin/Options.h"
#include "standin/Store.h"

namespace kingdoms::standin {

struct Credentials {
    std::string passport;
    std::string password;
};

/// The numbers are those of docs/account-service.md.
enum class AccountStatus {
    Accepted = 0,
    MalformedPassport = 2,
    WrongPassword = 3,
    UnknownAccount = 4,
    Suspended = 5,
    Locked = 10,
    Maintenance = 11,
    NotAnEmail = 12,
    Incomplete = 13,
    PassportTaken = 21,
    BadPassword = 22,
    Unavailable = 23,
};

/// The outcome of presenting or creating an account.
struct SignIn {
    AccountStatus status = AccountStatus::Accepted;
    int userId = 0;
    std::string token{};
    std::string guestPassport{};  ///< of a new guest

    bool accepted() const { return status == AccountStatus::Accepted; }
};

/// The accounts. Passwords are kept as salted hashes, and passports and tokens as digests, since a guest's
/// password follows from its passport. Safe to call from any thread.
class Accounts {
public:
    Accounts(const Options& options, const Clock& clock);

    SignIn addGuest();
    SignIn regist(const Credentials& credentials);
    SignIn login(const Credentials& credentials);
    /// Like `login`, but hands out no new token.
    SignIn check(const Credentials& credentials);
    /// Turns the guest who holds the token into an e-mail account.
    SignIn bind(const std::string& token, const Credentials& credentials);

    void markCharacter(int userId);
    bool hasCharacter(const std::string& token);

private:
    struct Account {
        int id = 0;
        std::string passportDigest{};
        std::string passwordHash{};
        std::string tokenDigest{};
        bool isGuest = false;
        bool hasCharacter = false;
        // Not saved.
        int failures = 0;
        Seconds lockedUntil = 0;

        void fields(Archive& field);
    };

    Account* find(std::string Account::*digest, const std::string& secret);
    SignIn verify(const Credentials& credentials);
    AccountStatus vet(const Credentials& credentials);
    SignIn enrol(Account account, const Credentials& credentials);
    SignIn issueToken(Account account);
    bool keep(const Account& account);
    int nextId() const;

    const Clock& clock_;
    const bool cheapHashing_;
    std::mutex mutex_;
    Store store_;
    std::map<int, Account> accounts_;
};

}  // namespace kingdoms::standin
