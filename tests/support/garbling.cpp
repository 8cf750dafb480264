/*
 * Spoils the plain fields of a reply with junk, sparing those that identify records or steer the
 * client, and afterwards taps the client back to the city.
 */
#include "support/garbling.h"

#include <gtest/gtest.h>

namespace kingdoms {

void garble(const Value& record, const Value& junk) {
    for (const Value& child : record.items()) garble(child, junk);
    for (const Value::Field& field : record.fields()) {
        const bool isKept = field.key == "op" || field.key == "ret" || field.key == "id" ||
                            field.key == "typeId" || field.key == "serverTime";
        // A field with children is not replaced itself, since the recursion has dealt with its
        // contents. Each replaced field gets a junk value of its own.
        if (!isKept && field.value.empty()) record.set(field.key, junk.clone());
    }
}

void backOutToCity(TestClient& game) {
    for (int tries = 0; tries < 12 && game.screenName() != "SceneMain"; ++tries) {
        constexpr std::array kWaysOut{"cancelButton", "okButton", "button_cancel", "returnButton"};
        const auto* way = std::ranges::find_if(kWaysOut, [&](const char* name) { return game.shows(name); });
        ASSERT_NE(way, kWaysOut.end()) << game.describe();
        game.tap(*way);
        game.settle();
    }
    EXPECT_EQ(game.screenName(), "SceneMain") << game.describe();
}

}  // namespace kingdoms
