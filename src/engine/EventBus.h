#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "base/Value.h"

namespace kingdoms {

struct Event {
    std::string name;
    Value value;
};

/// Named events, delivered at once and in the order of registration.
///
/// An owner has at most one registration a name, and it ends with the owner. Whoever leaves during
/// a dispatch is skipped; whoever joins during one waits for the next.
class EventBus {
public:
    using Handler = std::function<void(const Event&)>;

    /// Replaces the owner's earlier registration for this name, and goes to the end of the line.
    void listen(std::string_view name, const Owner& owner, Handler handler);
    void unlisten(std::string_view name, const Owner& owner);
    bool isListening(std::string_view name, const Owner& owner) const;
    void dispatch(std::string_view name, Value value = {});

private:
    struct Registration {
        Weak<const Owner> owner;
        Handler handler;
    };

    std::map<std::string, std::vector<std::shared_ptr<Registration>>, std::less<>> registrations_;
};

}  // namespace kingdoms
