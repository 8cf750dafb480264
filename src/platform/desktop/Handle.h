#pragma once

#include <memory>

namespace kingdoms::platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, given the function that frees it.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace kingdoms::platform
