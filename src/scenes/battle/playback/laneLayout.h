#pragma once

#include "scenes/battle/playback/LaneBattleReport.h"
#include "ui/sprites/LibSprite.h"

/// The display tables of a lane battle. A slot, spot or lane beyond its table takes the nearest entry.
namespace kingdoms::laneLayout {

inline constexpr const char* ACTION_ATTACK = "attack";
inline constexpr const char* ACTION_HIT = "hit";
inline constexpr const char* ACTION_WIN = "win";
inline constexpr const char* ACTION_BACK = "back";
inline constexpr const char* ACTION_MOVE = "move";

/// Where the troop of a staging slot waits.
Point getTroopPosition(Camp camp, int slot);
/// Where the soldier group of a spot stands within its troop.
Point getSoldierPosition(Camp camp, int spot);
/// Where a side's troops enter a lane.
Point getChannelPosition(Camp camp, int lane);
/// How far one unit towards the enemy takes a troop.
Point unitStep(Camp camp);

/// The sprite type of a soldier class.
int getIconId(int soldierClass, Camp camp);
/// The sheet and actions of a sprite type.
SpriteSheetOptions soldierTypes(int iconId);

}  // namespace kingdoms::laneLayout
