#pragma once

#include "standin/rules.h"
#include "support/Journey.h"

namespace kingdoms {

/// A journey through the screens of heroes and gear.
class HeroesJourney : public Journey {
protected:
    /// Taps each control in turn while the server hears nothing, then lets it catch up.
    void tapBeforeAnyReply(const std::vector<std::string>& queries) {
        whileLagging([&] {
            for (const std::string& query : queries) tap(query);
        });
    }

    void openHeroes(int tab = 1) { open(navigator.sceneHero(tab)); }
    void openGear(int tab = 1) { open(navigator.sceneGear(tab)); }

    /// Fails the test unless a pop-up tip shows this text or text key; then waits for it to roll up.
    void passTip(std::string_view query) {
        EXPECT_TRUE(waitFor(query, 2000));
        waitUntil([&] { return !shows(query); });
        wait(1000);
    }

    /// Leaves a kind of cooldown out of the client's user object.
    void dropCooldownRow(int kind) {
        const Value rows = model.getUserObject()["userTimes"];
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (rows.at(i)["type"].asInt() == kind) rows.eraseAt(i);
        }
    }

    /// Gives the player a whole gear, and returns its id.
    int give(standin::Player& player, int gearType) {
        return standin::addGear(world(), player, *tables.gearTypes.find(gearType)).id;
    }
};

}  // namespace kingdoms
