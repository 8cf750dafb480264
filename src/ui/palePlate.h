#pragma once

#include "engine/Stage.h"

/// Dark writing, pure red above all, is lost on the panels that every other colour stands on.
namespace kingdoms {

bool needsPalePlate(Color textColor);
/// Lays a plate right beneath `text`, in its group.
Shape* addPalePlate(Node& text);
/// For a text that has changed since.
void fitPalePlate(Shape& plate, const Node& text);

}  // namespace kingdoms
