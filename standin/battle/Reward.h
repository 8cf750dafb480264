#pragma once

namespace kingdoms::standin {

/// What a winning attacker is shown. Some prizes share a place in the result windows, so a piece goes with
/// neither gear nor a token, and silver with neither gear nor a piece.
struct Reward {
    int exploit = 0;
    int gearId = 0;     ///< a gear type
    int pieceId = 0;    ///< the gear type of which one piece was won
    int tokenHero = 0;  ///< the hero type of which one token was won; single battles only
    int tokens = 0;     ///< how many of those tokens the player holds afterwards
    int silver = 0;     ///< lane battles only
};

}  // namespace kingdoms::standin
