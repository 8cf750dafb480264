#pragma once

#include "runtime/Services.h"
#include "ui/kit/SpeedUpOptions.h"

namespace kingdoms {

/// Ends one cooldown for gold: asks the price, confirms it, and has the server finish. It runs on
/// when its caller is gone; only the call back ends with the caller.
class SpeedUpFlow final : public Owner, private Services {
public:
    explicit SpeedUpFlow(Client& of) : Services(of) {}

    /// Takes the place of a run that is still under way.
    void start(const Owner* caller, SpeedUpOptions options);

private:
    void Listener306(const ReplyEvent& event);
    void finish(std::int64_t price);
    void Listener308(const ReplyEvent& event);

    Weak<const Owner> caller_;
    SpeedUpOptions options_;
};

}  // namespace kingdoms
