/*
 * Creates accounts, checks credentials and hands out tokens, with a map in memory in front of a
 * store on disk. Public methods take the mutex and the private ones expect it held; the mutex is
 * not recursive, so a private method must not call a public one. New and bound accounts pass
 * through `enrol`, `issueToken` and `keep`, where the store is written before the map, so a failed
 * write leaves the map as it was.
 */
#include "standin/Accounts.h"

#include <sodium.h>

#include <cctype>
#include <span>
#include <utility>

#include "base/StartupError.h"

namespace kingdoms::standin {
namespace {

using enum AccountStatus;

constexpr int kFirstUserId = 1001;
constexpr std::size_t kSecretBytes = 16;
constexpr std::size_t kGuestPasswordLength = 10;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 20;
constexpr std::size_t kLongestPassport = 254;
constexpr int kFailuresAllowed = 5;
constexpr Seconds kLockTime = 60;

// These two exist to show a client the refusals that play cannot bring about.
constexpr std::string_view kSuspendedPassport = "suspended@example.com";
constexpr std::string_view kMaintenancePassport = "maintenance@example.com";

std::string hex(std::span<const unsigned char> bytes) {
    // libsodium also writes a closing zero, hence the extra character that is dropped again: 16
    // bytes need 33 characters and leave 32.
    std::string text(2 * bytes.size() + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

std::string randomSecret() {
    std::array<unsigned char, kSecretBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

/// Ignores letter case.
std::string digestOf(std::string_view text) {
    std::vector<unsigned char> lower(text.begin(), text.end());
    for (unsigned char& byte : lower) byte = static_cast<unsigned char>(std::tolower(byte));
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), lower.data(), lower.size(), nullptr, 0);
    return hex(digest);
}

// Gives nothing when libsodium cannot finish, for instance for lack of memory. The salt and the
// cost settings are part of the resulting text, so hashes made with either setting verify alike.
std::optional<std::string> hashPassword(const std::string& password, bool cheap) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const auto passes = cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0)
        return std::nullopt;
    return hash.data();
}

// Needs exactly one @, neither first nor last, and no space or control character. Bytes above 127
// pass.
bool isEmail(std::string_view passport) {
    const auto at = passport.find('@');
    const bool isPrintable = std::ranges::none_of(passport, [](unsigned char byte) { return byte <= ' '; });
    return isPrintable && passport.size() <= kLongestPassport && at != std::string_view::npos && at > 0 &&
           at + 1 < passport.size() && passport.rfind('@') == at;
}

bool isGuestPassport(std::string_view passport) {
    return passport.size() == 2 * kSecretBytes &&
           std::ranges::all_of(passport, [](unsigned char byte) { return std::isxdigit(byte) != 0; });
}

}  // namespace

void Accounts::Account::fields(Archive& field) {
    field("id", id);
    field("passportDigest", passportDigest);
    field("passwordHash", passwordHash);
    field("tokenDigest", tokenDigest);
    field("isGuest", isGuest);
    field("hasCharacter", hasCharacter);
}

Accounts::Accounts(const Options& options, const Clock& clock)
    : clock_(clock), cheapHashing_(options.cheapHashing), store_(options.dataFolder, "accounts.db") {
    // Must come before the other libsodium calls. It returns 1, which is not a failure, if the
    // library is already set up.
    if (sodium_init() < 0) throw StartupError("cannot set up password hashing");
    for (const Value& saved : store_.readAll("account/")) fromValue(saved, accounts_[saved["id"].asInt()]);
}

SignIn Accounts::addGuest() {
    const std::scoped_lock lock(mutex_);
    const std::string passport = randomSecret();
    // The password is the first 10 of the passport's 32 digits, so the passport alone is enough to
    // sign in.
    SignIn guest =
        enrol({.id = nextId(), .isGuest = true}, {passport, passport.substr(0, kGuestPasswordLength)});
    if (guest.accepted()) guest.guestPassport = passport;
    return guest;
}

SignIn Accounts::regist(const Credentials& credentials) {
    const std::scoped_lock lock(mutex_);
    if (const AccountStatus status = vet(credentials); status != Accepted) return {status};
    return enrol({.id = nextId()}, credentials);
}

SignIn Accounts::login(const Credentials& credentials) {
    const std::scoped_lock lock(mutex_);
    const SignIn checked = verify(credentials);
    return checked.accepted() ? issueToken(accounts_.at(checked.userId)) : checked;
}

SignIn Accounts::check(const Credentials& credentials) {
    const std::scoped_lock lock(mutex_);
    return verify(credentials);
}

SignIn Accounts::bind(const std::string& token, const Credentials& credentials) {
    const std::scoped_lock lock(mutex_);
    const Account* guest = find(&Account::tokenDigest, token);
    if (!guest || !guest->isGuest) return {UnknownAccount};
    if (const AccountStatus status = vet(credentials); status != Accepted) return {status};
    // Reusing the id makes `keep` replace the guest's record. The fresh `Account` leaves `isGuest`
    // false and gets a new token, so the guest's passport and old token stop matching.
    return enrol({.id = guest->id, .hasCharacter = guest->hasCharacter}, credentials);
}

void Accounts::markCharacter(int userId) {
    const std::scoped_lock lock(mutex_);
    Account& account = accounts_.at(userId);
    if (!std::exchange(account.hasCharacter, true)) keep(account);
}

bool Accounts::hasCharacter(const std::string& token) {
    const std::scoped_lock lock(mutex_);
    const Account* account = find(&Account::tokenDigest, token);
    return account && account->hasCharacter;
}

// The member pointer picks which digest to compare, so one search, account by account, serves
// passports and tokens.
Accounts::Account* Accounts::find(std::string Account::*digest, const std::string& secret) {
    const std::string wanted = digestOf(secret);
    for (auto& [id, account] : accounts_) {
        if (account.*digest == wanted) return &account;
    }
    return nullptr;
}

SignIn Accounts::verify(const Credentials& credentials) {
    const auto& [passport, password] = credentials;
    if (passport.empty() || password.empty()) return {Incomplete};
    if (!isEmail(passport) && !isGuestPassport(passport)) return {MalformedPassport};
    if (passport == kSuspendedPassport) return {Suspended};
    if (passport == kMaintenancePassport) return {Maintenance};
    Account* account = find(&Account::passportDigest, passport);
    if (!account) return {UnknownAccount};
    // A right password is refused too while the lock runs. Locked at 100, the account opens again
    // at 160.
    if (clock_.now() < account->lockedUntil) return {Locked};
    if (crypto_pwhash_str_verify(account->passwordHash.c_str(), password.data(), password.size()) != 0) {
        // The count goes on after a lock ends, so failures 5, 10 and 15 each start a new 60
        // seconds.
        if (++account->failures % kFailuresAllowed == 0) account->lockedUntil = clock_.now() + kLockTime;
        return {WrongPassword};
    }
    account->failures = 0;
    return {.userId = account->id};
}

// Decides whether a passport and password may be enrolled. The format is checked before the
// search, so a guest-style passport is refused as not an e-mail.
AccountStatus Accounts::vet(const Credentials& credentials) {
    const auto& [passport, password] = credentials;
    if (!isEmail(passport)) return NotAnEmail;
    if (passport == kMaintenancePassport) return Unavailable;
    if (passport == kSuspendedPassport || find(&Account::passportDigest, passport)) return PassportTaken;
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) return BadPassword;
    return Accepted;
}

SignIn Accounts::enrol(Account account, const Credentials& credentials) {
    const auto hash = hashPassword(credentials.password, cheapHashing_);
    if (!hash) return {Unavailable};
    account.passportDigest = digestOf(credentials.passport);
    account.passwordHash = *hash;
    return issueToken(account);
}

// Works on a copy, so a failed write leaves the stored account with its old token. On success the
// new digest replaces the old one, and an earlier token no longer finds the account.
SignIn Accounts::issueToken(Account account) {
    const std::string token = randomSecret();
    account.tokenDigest = digestOf(token);
    if (!keep(account)) return {Unavailable};
    return {.userId = account.id, .token = token};
}

bool Accounts::keep(const Account& account) {
    if (!store_.write({{"account/" + std::to_string(account.id), toValue(account)}})) return false;
    accounts_[account.id] = account;
    return true;
}

int Accounts::nextId() const {
    // The map is ordered by id, so its last key is the highest: after 1001 and 1002 comes 1003.
    return accounts_.empty() ? kFirstUserId : accounts_.rbegin()->first + 1;
}

}  // namespace kingdoms::standin
