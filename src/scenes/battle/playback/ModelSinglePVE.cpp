/*
 * Turns the ids and keys of a single battle into display data: where a front stands, how its
 * figures are spread, and which sprite sheet a soldier or an effect uses. The lookups keep no
 * state and build a fresh value on each call. Effects come from a few small builders; the looping
 * and projectile ones start from once() and overwrite what differs. An unknown position or effect
 * yields nullopt, while an unknown soldier type falls back to a drawable one.
 */
#include "scenes/battle/playback/ModelSinglePVE.h"

#include <fmt/core.h>

#include <numeric>

#include "scenes/battle/playback/SingleBattleReport.h"
#include "ui/widgets/Conventions.h"

namespace kingdoms {
namespace {

using Seat = EffectInfo::Seat;

// Indexed by position minus one. Each run of three goes down one column, and later columns lie
// farther from the enemy, to the left here and to the right for the defenders.
constexpr Point kAttackerPoints[] = {{200, 145}, {192, 215}, {182, 285}, {130, 145}, {122, 215},
                                     {112, 285}, {60, 145},  {52, 215},  {42, 285}};
constexpr Point kDefenderPoints[] = {{280, 145}, {287, 215}, {297, 285}, {350, 145}, {357, 215},
                                     {367, 285}, {420, 145}, {427, 215}, {437, 285}};

constexpr int kSixFigures = 23;
constexpr int kNineFigures = 33;
constexpr int kSwordsman = 1001;

/// A run of soldier types that stand and move alike.
struct SoldierClass {
    int first;
    int last;
    int stance;
    Millis frameRate;
};
// Both ends of a range are included and no ranges overlap, so the first match is the only one. Ids
// in the gaps, such as 1009 or 2001, match no row.
constexpr SoldierClass kSoldierClasses[] = {{1001, 1008, kNineFigures, 45}, {2002, 2008, kSixFigures, 60},
                                            {3001, 3006, kNineFigures, 60}, {4001, 4005, kSixFigures, 80},
                                            {5001, 5006, kSixFigures, 80},  {6001, 6003, kSixFigures, 80}};

constexpr Millis kEffectFrameRate = 75;
constexpr Millis kCaptionFrameRate = 300;
constexpr Color kPurple{209, 0, 254};

std::string effectImage(int id) {
    return fmt::format("image/effect/Clip_{}.png", id);
}

// Includes both ends: frames(10, 15) gives the six numbers 10 to 15. The last must not lie below
// the first, or the size is wrong.
std::vector<int> frames(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

EffectInfo once(int id, int rows, int frameCount, Seat anchor = Seat::Center) {
    return {.sheet = {.image = effectImage(id),
                      .rows = rows,
                      .columns = 4,
                      .frameCount = frameCount,
                      .frameRate = kEffectFrameRate},
            .anchor = anchor};
}

// The row count has to fit the columns given here, not the four that once() sets. A loopParam of 0
// is what EffectInfo::repeats() tests.
EffectInfo looping(int id, int rows, int columns, int frameCount, BattleLayer layer, double offsetY = 0) {
    EffectInfo effect = once(id, rows, frameCount, Seat::Bottom);
    effect.sheet.columns = columns;
    effect.sheet.loopParam = 0;
    effect.layer = layer;
    effect.offsetY = offsetY;
    return effect;
}

// Five rows of three hold the 15 frames. Frames 8 and 9 belong to no action.
EffectInfo projectile(int id) {
    EffectInfo effect = once(id, 5, 15, Seat::Bottom);
    effect.sheet.columns = 3;
    effect.sheet.actions = {{"begin", frames(1, 7)}, {"run", frames(1, 7)}, {"end", frames(10, 15)}};
    effect.offsetY = 10;
    return effect;
}

// The frame is listed twice, so the action has two steps of the caption frame rate. The key is
// held as a view, so pass only text that outlives the effect, such as a literal.
EffectInfo caption(int frame, std::string_view key, Color color) {
    return {.sheet = {.image = "image/effect/Clip_fontBg.png",
                      .rows = 2,
                      .columns = 2,
                      .frameRate = kCaptionFrameRate,
                      .actions = {{"caption", {frame, frame}}}},
            .anchor = Seat::Top,
            .captionKey = key,
            .captionColor = color};
}

}  // namespace

std::optional<Point> ModelSinglePVE::getPositionInfo(int key) {
    // One reference can bind to either table only while both have the same length. Key 14 becomes
    // position 4 and gives {350, 145}.
    const auto& points = key > kDefenderKeys ? kDefenderPoints : kAttackerPoints;
    const int position = key > kDefenderKeys ? key - kDefenderKeys : key;
    if (position < 1 || position > std::ssize(points)) return std::nullopt;
    return points[position - 1];
}

std::vector<Point> ModelSinglePVE::getSoliderStance(int stance) {
    if (stance == kSixFigures) return {{0, 0}, {30, 0}, {5, 18}, {35, 18}, {0, 36}, {30, 36}};
    return {{0, 0}, {18, 0}, {36, 0}, {0, 15}, {18, 15}, {36, 15}, {0, 30}, {18, 30}, {36, 30}};
}

SoliderInfo ModelSinglePVE::getSoliderInfo(int soliderId) {
    const auto* kind = std::ranges::find_if(kSoldierClasses, [&](const SoldierClass& row) {
        return row.first <= soliderId && soliderId <= row.last;
    });
    // The recursion ends after one step because the swordsman's id lies in the first row. The
    // fallback also swaps the image, so 1009 is drawn from Clip_1001.png.
    if (kind == std::end(kSoldierClasses)) return getSoliderInfo(kSwordsman);
    // The attack ends on frame 1, the frame of the default action.
    return {.stance = kind->stance,
            .sheet = {.image = fmt::format("image/soldier/Clip_{}.png", soliderId),
                      .rows = 4,
                      .columns = 8,
                      .frameCount = 32,
                      .frameRate = kind->frameRate,
                      .actions = {{"default", {1}}, {"hit", {7, 8}}, {"attack", {3, 4, 5, 6, 1}}}}};
}

std::optional<EffectInfo> ModelSinglePVE::getEffectInfo(int id) {
    switch (id) {
        case 1: return looping(id, 2, 4, 7, BattleLayer::Air);
        case 2: return looping(id, 1, 4, 4, BattleLayer::Air);
        case 3: return looping(id, 2, 4, 8, BattleLayer::Air);
        case 4: return looping(id, 1, 3, 3, BattleLayer::Air);
        case 5: return looping(id, 2, 4, 6, BattleLayer::Ground);
        case kAura: return looping(id, 1, 4, 4, BattleLayer::Ground, 20);
        case 1000: return once(id, 3, 9);
        case 1001: return once(id, 3, 11);
        case kProjectile: return projectile(id);
        case 3002:
        case 3006:
        case 3008:
        case 3009:
        case 3015:
        case 3016: return once(id, 3, 12);
        case 3007: return once(id, 2, 8);
        case 3011: return once(id, 3, 12, Seat::Bottom);
        case kCritical: return caption(1, "battle_pve_attack_hard", kPurple);
        // Hit results 1 to 4 have captions: result 3 looks up 7003 and gets frame 3 in blue.
        // Results 0 and 5 reach the default and show none.
        case kHitCaptions + 1: return caption(2, "battle_pve_block", Conventions::greenColor);
        case kHitCaptions + 2: return caption(2, "battle_pve_shirk", Conventions::greenColor);
        case kHitCaptions + 3: return caption(3, "battle_pve_fail", Conventions::blueColor);
        case kHitCaptions + 4: return caption(2, "battle_pve_counterattack", Conventions::greenColor);
        default: return std::nullopt;
    }
}

}  // namespace kingdoms
