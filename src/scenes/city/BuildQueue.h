#pragma once

#include "runtime/Services.h"

namespace kingdoms {

class WindowQueue;

/// What the answers about build slots bring to the cache. The build queue window asks, but it may be
/// closed before the answer comes: the price of the next slot and the slots themselves come with
/// nothing else, so they are taken here whether or not the window still stands.
class BuildQueue final : public Owner, private Services {
public:
    explicit BuildQueue(Client& of);

    /// Buys one more slot; `window` shows the answer while it stands.
    void buy(WindowQueue& window);
    /// Takes in the slot that a speed-up has ended.
    void takeSpedUp(const ReplyEvent& event);

private:
    void Listener354(const ReplyEvent& event);
    void end();
    /// Puts a row in place of the stored ones of its id; returns whether there was any.
    bool replaceRow(const Value& row) const;
    void refreshCity() const;

    /// Purchases sent and not yet answered, in order. Every purchase is sent from here, so every answer is
    /// one of them, and none is given up on while its connection lasts: one taken for a later purchase's
    /// would leave that one's unheard.
    int awaited_ = 0;
    Weak<WindowQueue> window_;
};

}  // namespace kingdoms
