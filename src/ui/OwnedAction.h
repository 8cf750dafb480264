#pragma once

#include "engine/Scheduler.h"

namespace kingdoms {

/// An optional action that ends with its owner: what a dialog or a flow calls back.
/// A dialog outlives a change of screen, and run then, an action would act on a screen that is gone.
class OwnedAction {
public:
    OwnedAction() = default;
    OwnedAction(const Owner* owner, Action action) : owner_(owner), action_(std::move(action)) {}

    void operator()() const {
        const Action running = action_;  // the action may replace itself
        if (owner_ && running) running();
    }

private:
    Weak<const Owner> owner_;
    Action action_;
};

}  // namespace kingdoms
