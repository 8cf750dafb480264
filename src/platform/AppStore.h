#pragma once

#include <functional>
#include <string>

namespace kingdoms::platform {

struct Transaction {
    enum class State { Purchased, Cancelled, Failed, Other };

    State state = State::Other;
    std::string identifier;
    std::string productIdentifier;
    std::string receipt;
    std::string errorString;
};

class AppStore {
public:
    using Callback = std::function<void(const Transaction&)>;

    virtual ~AppStore() = default;

    /// From now on every purchase is reported to `callback`, those left unfinished included.
    virtual void init(Callback callback) = 0;
    virtual void purchase(const std::string& productIdentifier) = 0;
    /// Tells the store that the purchase need not be reported again.
    virtual void finishTransaction(const Transaction& transaction) = 0;
};

}  // namespace kingdoms::platform
