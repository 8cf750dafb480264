/*
 * Declares the request area for formations and research, which also sets a player's count of
 * research done back to zero whenever a new day starts for them.
 */
#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Formations and research.
class AcademyArea final : public Area {
public:
    explicit AcademyArea(World& home);

    void onNewDay(Player& player) override { player.extend.researchTimes = 0; }

private:
    Value formations(Player& player);
    Value place(Player& player, const Value& params);
    Value setDefault(Player& player, const Value& params);
    Value researchList(Player& player);
    Value research(Player& player, const Value& params);
};

}  // namespace kingdoms::standin
