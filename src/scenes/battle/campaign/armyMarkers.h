#pragma once

#include "data/campaigns.h"
#include "ui/LibComponent.h"

namespace kingdoms {

/// What the server says of an army. Any other value is one that cannot be fought yet.
namespace armyStatus {
inline constexpr int kConquered = 0;
inline constexpr int kNext = 1;
inline constexpr int kRepeatable = 2;
}  // namespace armyStatus

/// The painted map of a campaign.
std::string battlefieldPicture(const data::Campaign& campaign);

/// Stands an army's troops, named "army" and its id, at `center`, with the flag of its status over them.
void addArmyMarker(LibComponent& libComponent, Group* parent, Point center, const data::Army& army,
                   Callback<TouchEvent> clickHandler = {});

}  // namespace kingdoms
