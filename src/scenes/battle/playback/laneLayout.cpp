/*
 * Turns a camp and a number into points on the field of a lane battle, and a soldier class into a
 * sprite sheet with its actions. Positions go through lookUp, which picks the camp's table and the
 * entry. Troop and soldier tables hold grid cells that are scaled to pixels, and a troop's cell is
 * also moved by its camp's origin, whereas lane tables hold finished points. For sprites,
 * getIconId yields the id from which soldierTypes names the image and, through framesOf, chooses
 * the frames. No state is kept, so the calls can come in any order.
 */
#include "scenes/battle/playback/laneLayout.h"

#include <fmt/core.h>

#include <array>

namespace kingdoms::laneLayout {
namespace {

// The steps of the spot grid and of the staging grid, and the staging grids' origins.
constexpr double SOLDIER_OFFSET_X = 10;
constexpr double SOLDIER_OFFSET_Y = 10;
constexpr double TROOP_OFFSET_X = 30;
constexpr double TROOP_OFFSET_Y = 25;
constexpr double TROOP_ATTACK_DIFF_TARGET_X = 15;
constexpr double TROOP_ATTACK_DIFF_TARGET_Y = 170;
constexpr double TROOP_DEFEND_DIFF_TARGET_X = 295;
constexpr double TROOP_DEFEND_DIFF_TARGET_Y = 5;

// Columns and rows of those grids, by slot and by spot.
constexpr Point attackerTroopPositions[] = {{2, 2}, {3, 3}, {1, 1}, {4, 4}, {0, 0},
                                            {1, 3}, {2, 4}, {0, 2}, {0, 4}};
constexpr Point defenderTroopPositions[] = {{2, 0}, {3, 0}, {1, 0}, {4, 4}, {0, 0},
                                            {3, 1}, {4, 2}, {2, 0}, {4, 0}};
constexpr Point attackerSoldierPosition[] = {{2, 0}, {3, 1}, {4, 2}, {1, 1}, {2, 2},
                                             {3, 3}, {0, 2}, {1, 3}, {2, 4}};
constexpr Point defenderSoldierPosition[] = {{0, 2}, {1, 3}, {2, 4}, {1, 1}, {2, 2},
                                             {3, 3}, {2, 0}, {3, 1}, {4, 2}};

// Lane 1 is the middle one. Lanes 2 and 4 lie one and two steps of (40, 30) to one side of it,
// lanes 3 and 5 to the other.
constexpr Point attackerChannelPosition[] = {{135, 195}, {175, 225}, {95, 165}, {215, 255}, {55, 135}};
constexpr Point defenderChannelPosition[] = {{295, 75}, {335, 105}, {255, 45}, {375, 135}, {215, 15}};

constexpr int kFoot = 101;
constexpr int kHorse = 102;
constexpr int kBow = 103;
constexpr int kEngine = 104;
constexpr int kDefenders = 100;

template <std::size_t Count>
Point lookUp(Camp camp, int number, const Point (&attackers)[Count], const Point (&defenders)[Count]) {
    // Numbers count from 1. Clamping before the subtraction keeps the index inside the table: 0
    // reads entry 0, and 12 in a table of nine reads entry 8.
    return (camp == Camp::CAMP_ATTACKER ? attackers : defenders)[std::clamp<int>(number, 1, Count) - 1];
}

struct Frames {
    std::vector<int> attack{6, 7, 8, 9, 6};
    std::vector<int> hit{1, 2, 3, 1};
    std::vector<int> win;
    std::vector<int> back{16, 17, 18, 19, 16};
    std::vector<int> move{11, 12, 13, 14, 11};
};

// A case names just the lists that differ; the others keep the defaults of Frames. Foot soldiers
// of both camps and unknown ids share the default case.
Frames framesOf(int iconId) {
    switch (iconId) {
        case kHorse:
        case kHorse + kDefenders: return {.win = {21, 22, 23, 21}};
        case kBow: return {.win = {21, 22, 23}};
        case kBow + kDefenders: return {.win = {21, 22, 21}};
        // These lists go by position, in the order of the fields: attack, hit, win, back, move.
        case kEngine: return {{6, 7, 8, 9, 10, 6}, {1, 2, 1}, {21}, {16, 17, 16}, {11, 12, 11}};
        case kEngine + kDefenders: return {{6, 7, 8, 9, 6}, {1, 2, 1}, {21}, {16, 17, 16}, {11, 12, 11}};
        default: return {.attack = {6, 7, 8, 9, 10, 6}, .win = {21, 22, 23, 24, 25, 21}};
    }
}

}  // namespace

Point getTroopPosition(Camp camp, int slot) {
    const Point origin = camp == Camp::CAMP_ATTACKER
                             ? Point{TROOP_ATTACK_DIFF_TARGET_X, TROOP_ATTACK_DIFF_TARGET_Y}
                             : Point{TROOP_DEFEND_DIFF_TARGET_X, TROOP_DEFEND_DIFF_TARGET_Y};
    const Point cell = lookUp(camp, slot, attackerTroopPositions, defenderTroopPositions);
    // Attacker slot 2 has cell (3, 3), which gives 15 + 3 * 30 = 105 and 170 + 3 * 25 = 245.
    return origin + Point{cell.x * TROOP_OFFSET_X, cell.y * TROOP_OFFSET_Y};
}

Point getSoldierPosition(Camp camp, int spot) {
    const Point cell = lookUp(camp, spot, attackerSoldierPosition, defenderSoldierPosition);
    return {cell.x * SOLDIER_OFFSET_X, cell.y * SOLDIER_OFFSET_Y};
}

Point getChannelPosition(Camp camp, int lane) {
    return lookUp(camp, lane, attackerChannelPosition, defenderChannelPosition);
}

Point unitStep(Camp camp) {
    return camp == Camp::CAMP_ATTACKER ? Point{10.67, -8} : Point{-10.7, 8};
}

int getIconId(int soldierClass, Camp camp) {
    // Classes 4 to 6 share one sprite type. A defender of class 5 gets 104 + 100 = 204, and an
    // attacker of class 0 or 7 falls back to 101.
    constexpr std::array kByClass{kFoot, kHorse, kBow, kEngine, kEngine, kEngine};
    const bool isKnown = soldierClass >= 1 && soldierClass <= std::ssize(kByClass);
    return (isKnown ? kByClass[soldierClass - 1] : kFoot) + (camp == Camp::CAMP_DEFENDER ? kDefenders : 0);
}

SpriteSheetOptions soldierTypes(int iconId) {
    const Frames frames = framesOf(iconId);
    return {.image = fmt::format("image/soldier/Clip_{}.png", iconId),
            .rows = 5,
            .columns = 5,
            .frameRate = 200,
            .actions = {{ACTION_ATTACK, frames.attack},
                        {ACTION_HIT, frames.hit},
                        {.actionName = ACTION_WIN, .validFrame = frames.win, .loopParam = 3},
                        {.actionName = ACTION_BACK, .validFrame = frames.back, .loopParam = 0},
                        {.actionName = ACTION_MOVE, .validFrame = frames.move, .loopParam = 0}}};
}

}  // namespace kingdoms::laneLayout
