/*
 * Gives out the SDL sound player as a plain Audio.
 */
#pragma once

#include <memory>

#include "platform/Audio.h"

namespace kingdoms::platform {

std::unique_ptr<Audio> makeSdlAudio();

}  // namespace kingdoms::platform
