#pragma once

#include "engine/Stage.h"

/// Dark writing, pure red above all, is lost on the panels that every other colour stands on.
namespace kingdoms {

/// Lays a plate right beneath `text`, in its group.
Shape* addPalePlate(Node& text);

}  // namespace kingdoms
