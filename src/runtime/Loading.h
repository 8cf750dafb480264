#pragma once

#include "engine/Group.h"

namespace kingdoms {

/// A dark layer with a spinner that takes every press while it is locked.
class Loading {
public:
    explicit Loading(Stage& stage) : stage_(stage) {}
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading() { removeNode(loadingGroup_); }

    /// Builds the layer, hidden.
    void init();
    void lock();
    void unlock();

private:
    Stage& stage_;
    Weak<Group> loadingGroup_;
};

}  // namespace kingdoms
