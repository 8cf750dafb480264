#include "engine/EventBus.h"

#include <algorithm>

namespace kingdoms {

void EventBus::listen(std::string_view name, const Owner& owner, Handler handler) {
    unlisten(name, owner);
    registrations_[std::string(name)].push_back(
        std::make_shared<Registration>(Registration{&owner, std::move(handler)}));
}

void EventBus::unlisten(std::string_view name, const Owner& owner) {
    const auto found = registrations_.find(name);
    if (found == registrations_.end()) return;
    for (const auto& registration : found->second) {
        if (registration->owner == &owner) registration->owner = nullptr;
    }
    std::erase_if(found->second, [](const auto& registration) { return !registration->owner; });
}

bool EventBus::isListening(std::string_view name, const Owner& owner) const {
    const auto found = registrations_.find(name);
    return found != registrations_.end() && std::ranges::any_of(found->second, [&](const auto& registration) {
               return registration->owner == &owner;
           });
}

void EventBus::dispatch(std::string_view name, Value value) {
    const auto found = registrations_.find(name);
    if (found == registrations_.end()) return;
    const Event event{std::string(name), std::move(value)};
    for (const auto snapshot = found->second; const auto& registration : snapshot) {
        if (registration->owner) registration->handler(event);
    }
}

}  // namespace kingdoms
