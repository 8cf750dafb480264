/*
 * Turns a row of the account table into an AccountRow and fills in the password that a guest's row
 * may lack.
 */
#include "runtime/AccountRow.h"

#include "runtime/config.h"

namespace kingdoms {

std::optional<AccountRow> AccountRow::from(const Value& row) {
    if (!row.isObject()) return std::nullopt;
    AccountRow account{.id = row["id"].asInt(),
                       .passport = row["passport"].asText(),
                       .passwd = row["passwd"].asText(),
                       .loginType = row["loginType"].asInt(),
                       .isDefault = row["isDefault"].asInt() == 1,
                       .serverHost = row["serverHost"].asText(),
                       .serverPort = row["serverPort"].asInt()};
    // A stored password is kept; only an empty one is derived.
    if (account.isGuest() && account.passwd.empty()) account.passwd = guestPassword(account.passport);
    return account;
}

std::string AccountRow::guestPassword(const std::string& passport) {
    constexpr std::size_t kLength = 10;
    // A passport of 32 characters gives its first 10, and one shorter than 10 is taken whole.
    return passport.substr(0, kLength);
}

bool AccountRow::isGuest() const {
    return loginType == USER_TYPE::MAC;
}

}  // namespace kingdoms
