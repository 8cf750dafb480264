#pragma once

#include <optional>
#include <string>

#include "base/Value.h"

namespace kingdoms {

/// A saved account: one row of the account table, with its password in the clear. Never log one.
struct AccountRow {
    int id = 0;
    std::string passport;
    std::string passwd;
    /// One of `USER_TYPE`.
    int loginType = 0;
    bool isDefault = false;
    /// The game server of the last login.
    std::string serverHost;
    int serverPort = 0;

    /// Nothing for an absent row.
    static std::optional<AccountRow> from(const Value& row);
    /// A guest's password follows from its passport, which is therefore a secret too.
    static std::string guestPassword(const std::string& passport);
    bool isGuest() const;
};

}  // namespace kingdoms
