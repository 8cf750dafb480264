#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace kingdoms {

/// A widget's callback. It may take the event or nothing, and may return true to consume the touch
/// that caused it; one that returns nothing lets the touch pass on.
template <class Event>
class Callback {
public:
    Callback() = default;

    template <class Function>
    Callback(Function function) requires(!std::same_as<Function, Callback> &&
                                         (std::invocable<Function&> ||
                                          std::invocable<Function&, const Event&>)) {
        constexpr bool kMayBeEmpty =
            std::is_constructible_v<bool, Function> && !std::is_convertible_v<Function, bool>;
        if constexpr (kMayBeEmpty) {
            if (!function) return;
        }
        function_ = [function = std::move(function)]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::invocable<Function&>) {
                return resultOf(function);
            } else {
                return resultOf(function, event);
            }
        };
    }

    explicit operator bool() const { return function_ != nullptr; }

    /// False when there is no callback.
    bool operator()(const Event& event) const {
        auto running = function_;  // a callback may replace itself
        return running && running(event);
    }

private:
    template <class Function, class... Args>
    static bool resultOf(Function& function, const Args&... args) {
        if constexpr (std::same_as<decltype(function(args...)), bool>) {
            return function(args...);
        } else {
            function(args...);
            return false;
        }
    }

    std::function<bool(const Event&)> function_;
};

}  // namespace kingdoms
