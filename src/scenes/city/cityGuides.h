#pragma once

#include <optional>
#include <string>

#include "data/Tables.h"

/// Which guide sequences the main city shows, and how they move the pending marker on.
namespace kingdoms::cityGuides {

/// The sequence for a step of the tutorial. At the first step it depends on the marker, which is used up.
std::optional<int> takeForTutorial(std::optional<int> step, std::string& marker, const data::Tables& tables);

/// The sequence for a milestone's marker. One that leads on to another screen stays pending.
std::optional<int> takeForMarker(std::string& marker);

/// The tab on which the gear hall opens, which is the armory while the tutorial wants a purchase.
int gearTabAt(std::optional<int> step);

}  // namespace kingdoms::cityGuides
