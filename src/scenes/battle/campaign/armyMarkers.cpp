/*
 * Chooses the pictures for an army on the map and sets them up as looping animations. The troops'
 * picture depends on kind, status and quality, and a second animation adds a flag for the two
 * statuses that have one. Both choices read the army's row, so its status must be up to date
 * before a marker is added.
 */
#include "scenes/battle/campaign/armyMarkers.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

constexpr Millis kLoopTime = 1500;
constexpr int kTroopFrames = 3;

struct Flag {
    const char* picture;
    int frames;
    Point offset;
};

// The order matters: a conquered team still shows the legion, and quality counts only for a lone
// army not yet conquered. Quality 2 gives army2.png.
std::string troopsOf(const data::Army& army) {
    if (army.isTeam()) return "image/battlefield/legion.png";
    if (army.status == armyStatus::kConquered) return "image/battlefield/army4.png";
    return fmt::format("image/battlefield/army{}.png", army.quality);
}

std::optional<Flag> flagOf(const data::Army& army) {
    if (army.status == armyStatus::kNext) return Flag{"image/battlefield/flag1.png", 6, {-10, -15}};
    if (army.status != armyStatus::kRepeatable) return std::nullopt;
    // Offsets count from the marker's centre: at (100, 50), a team's flag stands at (100, 40) and
    // a lone army's at (94, 35).
    return Flag{"image/battlefield/flag2.png", 4, army.isTeam() ? Point{0, -10} : Point{-6, -15}};
}

}  // namespace

std::string battlefieldPicture(const data::Campaign& campaign) {
    return fmt::format("image/scene/battlefield_{}.jpg", campaign.mapType);
}

void addArmyMarker(LibComponent& libComponent, Group* parent, Point center, const data::Army& army,
                   Callback<TouchEvent> clickHandler) {
    libComponent.newAnimation({.parent = parent,
                               .x = center.x,
                               .y = center.y,
                               .url = troopsOf(army),
                               .frames = kTroopFrames,
                               .playTime = kLoopTime,
                               .name = fmt::format("army{}", army.army_id),
                               .clickHandler = std::move(clickHandler)});
    // Added after the troops so that it is drawn over them. The click handler has already been
    // moved into the troops' animation.
    if (const auto flag = flagOf(army)) {
        libComponent.newAnimation({.parent = parent,
                                   .x = center.x + flag->offset.x,
                                   .y = center.y + flag->offset.y,
                                   .url = flag->picture,
                                   .frames = flag->frames,
                                   .playTime = kLoopTime});
    }
}

}  // namespace kingdoms
