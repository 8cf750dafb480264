#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace kingdoms {

/// Something that callbacks and weak handles can be tied to: a node, a screen, a flow, the client.
///
/// An owner ends when it is retired or destroyed, whichever comes first. From then on nothing tied
/// to it runs, although the object itself may stay in memory until the frame is over.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { *alive_ = false; }

    bool isAlive() const { return *alive_; }

    /// Wraps a callback so that it does nothing once this owner has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = alive_, callback = std::move(callback)](auto&&... args) {
            if (*alive) std::invoke(callback, std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void retire() { *alive_ = false; }

private:
    template <class T>
    friend class Weak;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to an Owner that turns null when its target ends.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), alive_(target ? static_cast<const Owner*>(target)->alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace kingdoms
