#pragma once

#include "ui/LibUI.h"

namespace kingdoms {

/// The bobbing arrow over the player's own city.
inline void addOwnerMarker(LibUI& libUI, Group* parent, Point center) {
    libUI.spritePlay({.parent = parent,
                      .x = center.x,
                      .y = center.y,
                      .imgPath = "image/world/clip_owner.png",
                      .rows = 2,
                      .time = 500,
                      .name = "ownerMarker"});
}

}  // namespace kingdoms
