#pragma once

#include <memory>
#include <string>
#include <thread>

#include "standin/Accounts.h"
#include "standin/Options.h"

namespace httplib {
class Server;
}

namespace kingdoms::standin {

/// The account service and the web pages of docs/account-service.md, served by threads of their own.
class WebService {
public:
    /// Throws StartupError when the port is taken.
    WebService(const Options& options, Accounts& accounts, int gamePort);
    ~WebService();

    int port() const { return port_; }
    /// The base address, without a closing slash.
    std::string url() const { return "http://" + hostAndPort(); }

private:
    void addBridgeCalls();
    void addUtilityCalls();
    void addPages();

    std::string hostAndPort() const;
    Value servers(const std::string& token) const;
    Value banner(const std::string& clientVersion) const;
    Value utilityCall(const std::string& act, const Value& form) const;

    Accounts& accounts_;
    const std::optional<Address> listServer_;
    const int gamePort_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace kingdoms::standin
