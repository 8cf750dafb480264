#pragma once

#include "ui/LibComponent.h"

namespace kingdoms {

/// A countdown on a small plate whose sign tells what is waited for: "dig", "walk" or "cheer". It is named
/// after that, as "digCountdown", and the options' point is the middle of the plate.
TimerLabel* addCountdownChip(LibComponent& libComponent, std::string_view kind, TimerLabelOptions options);

}  // namespace kingdoms
