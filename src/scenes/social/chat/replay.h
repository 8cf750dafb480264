#pragma once

#include <string>

#include "runtime/SceneBase.h"

namespace kingdoms {

/// Plays a stored battle over `screen`, which stays current. `onReturn` runs once it is uncovered again.
void replayOver(SceneBase& screen, const std::string& reportId, Action onReturn = {});

}  // namespace kingdoms
