#pragma once

#include <map>
#include <memory>
#include <string>

#include "standin/Archive.h"

namespace kingdoms::standin {

/// The records that areas keep for themselves, on a player or on the world. Each is a `Record` with a
/// `static constexpr const char* kName` of its own, made on first use and saved along with its owner.
class AreaStates {
public:
    template <Record State>
    State& get() {
        std::unique_ptr<Slot>& slot = live_[State::kName];
        if (!slot) slot = std::make_unique<SlotOf<State>>(saved_[State::kName]);
        return dynamic_cast<SlotOf<State>&>(*slot).state;
    }

    /// Loading is for a fresh object only: a record that is already in use is not read again.
    void fields(Archive& field) {
        for (const auto& [name, slot] : live_) saved_[name] = slot->save();
        field("byName", saved_);
    }

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual Value save() const = 0;
    };

    template <class State>
    struct SlotOf final : Slot {
        explicit SlotOf(const Value& saved) { fromValue(saved, state); }
        Value save() const override { return toValue(state); }

        State state{};
    };

    std::map<std::string, std::unique_ptr<Slot>> live_;
    std::map<std::string, Value> saved_;
};

}  // namespace kingdoms::standin
