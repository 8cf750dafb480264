#pragma once

#include <optional>
#include <string>

#include "base/Value.h"

namespace kingdoms {

class Client;

/// The bridge to the account service (docs/account-service.md). Reach it as `client.state<Zelvor>()`.
///
/// Every call blocks. Its result is a text, or nothing when the service cannot be reached.
class Zelvor {
public:
    using Result = std::optional<std::string>;

    explicit Zelvor(Client& client) : client_(client) {}

    /// Starts afresh, with nobody signed in.
    void initZelvor() { token_.clear(); }
    /// "version*address of the update page"
    Result checkVersion() const;
    /// Creates a guest: "passport&user id", or empty when refused.
    Result autoRegist();
    /// "user id*status"; status 0 is success.
    Result login(const std::string& passport, const std::string& password);
    /// Likewise.
    Result regist(const std::string& passport, const std::string& password);
    /// Turns the guest who is signed in into an e-mail account: the user id, or empty when refused.
    Result bind(const std::string& passport, const std::string& password);
    /// JSON: {"servers": [...]}, newest first.
    Result getServerList() const;

    // The service takes no interest in these two moments.
    void initServer(const std::string& regionId) const;
    void initAd() const;
    /// Takes over the sign-in that a social network's answer carries.
    void facebookLogin(const std::string& answer);

private:
    /// A GET without `form`. Absent unless a record came back.
    Value call(std::string_view name, const Value& form = {}) const;
    /// A call that signs an account in when it is accepted.
    Value signIn(std::string_view name, const Value& form);

    Client& client_;
    /// Tells the service who is signed in.
    std::string token_;
};

}  // namespace kingdoms
