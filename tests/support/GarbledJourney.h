#pragma once

#include "support/Journey.h"
#include "support/backOut.h"
#include "support/garble.h"

namespace kingdoms {

/// A journey against replies whose fields all hold the same junk, the test's parameter.
template <class Base = Journey>
class GarbledJourney : public Base, public testing::WithParamInterface<const char*> {
protected:
    void garbleNext(std::initializer_list<int> requests) {
        const Value junk = Value::parse(GetParam()).value();
        for (const int op : requests)
            this->rewriteNext(op + 1, [junk](const Value& reply) { garble(reply, junk); });
    }

    void garbleUser() { garble(this->model.getUserObject(), Value::parse(GetParam()).value()); }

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
    /// Spares the fields that lead from one screen to the next.
    static void garble(const Value& record, const Value& junk) {
        kingdoms::garble(record, junk, {"id", "typeId", "taskId", "activityId", "serverTime"});
    }
};

inline auto junkValues() {
    return testing::Values("null", "1e300", "-1e300", R"(["x"])");
}

inline std::string junkName(const testing::TestParamInfo<const char*>& junk) {
    return std::to_string(junk.index);
}

}  // namespace kingdoms
