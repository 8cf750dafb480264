#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "ui/sprites/LibSprite.h"

namespace kingdoms {

/// The display layers of a single battle, from the bottom up.
enum class BattleLayer { Ground, Fronts, Air };

struct SoliderInfo {
    int stance = 0;
    SpriteSheetOptions sheet;
};

struct EffectInfo {
    /// Where on a front the effect stands.
    enum class Seat { Bottom, Center, Top };

    SpriteSheetOptions sheet;
    BattleLayer layer = BattleLayer::Air;
    Seat anchor = Seat::Center;
    double offsetY = 0;
    std::string_view captionKey;
    Color captionColor;

    bool repeats() const { return sheet.loopParam == 0; }
};

/// The display tables of a single battle.
struct ModelSinglePVE {
    static constexpr int kAura = 6;
    static constexpr int kProjectile = 2001;
    static constexpr int kCritical = 6000;
    /// A hit's caption is this plus its result.
    static constexpr int kHitCaptions = 7000;

    /// The bottom centre of the front with that key, 1 to 9 or 11 to 19.
    static std::optional<Point> getPositionInfo(int key);
    /// The offsets of a formation's figures.
    static std::vector<Point> getSoliderStance(int stance);
    /// By the id of a base soldier type. One that has no sheet of its own looks like a swordsman.
    static SoliderInfo getSoliderInfo(int soliderId);
    static std::optional<EffectInfo> getEffectInfo(int id);
};

}  // namespace kingdoms
