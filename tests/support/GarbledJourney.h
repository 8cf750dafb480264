#pragma once

#include <set>

#include "support/Journey.h"
#include "support/backOut.h"

namespace kingdoms {

/// Replaces every plain field of a reply, but for "op", "ret" and those `kept` to lead from one screen to the
/// next.
inline void garble(const Value& record, const Value& junk, const std::set<std::string>& kept) {
    for (const Value& child : record.items()) garble(child, junk, kept);
    for (const Value::Field& field : record.fields()) {
        const bool isKept = field.key == "op" || field.key == "ret" || kept.contains(field.key);
        if (!isKept && field.value.empty()) record.set(field.key, junk.clone());
    }
}

/// A journey against replies whose fields all hold the same junk, the test's parameter.
template <class Base = Journey>
class GarbledJourney : public Base, public testing::WithParamInterface<const char*> {
protected:
    Value junk() const { return Value::parse(GetParam()).value(); }

    void garbleNext(std::initializer_list<int> requests, const std::set<std::string>& kept = kIds) {
        for (const int op : requests)
            this->rewriteNext(op + 1, [this, kept](const Value& reply) { garble(reply, junk(), kept); });
    }

    void garbleUser() { garble(this->model.getUserObject(), junk(), kIds); }

    /// Taps those of the controls that are there, then backs out until the city shows.
    void tapThroughAndLeave(std::initializer_list<const char*> controls) {
        TestClient& player = *this;
        for (const char* control : controls) {
            if (player.shows(control)) player.tap(control, 0);
            if (player.shows("WindowError")) player.tapOk();
            player.wait(700);
        }
        backOutToCity(player);
    }

private:
    static inline const std::set<std::string> kIds{"id", "typeId", "taskId", "activityId", "serverTime"};
};

inline auto junkValues() {
    return testing::Values("null", "1e300", "-1e300", R"(["x"])");
}

inline std::string junkName(const testing::TestParamInfo<const char*>& junk) {
    return std::to_string(junk.index);
}

}  // namespace kingdoms
