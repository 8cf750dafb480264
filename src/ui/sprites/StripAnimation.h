#pragma once

#include <string>

#include "engine/Group.h"
#include "ui/widgets/Callback.h"
#include "ui/widgets/Press.h"

namespace kingdoms {

struct AnimationOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// Of the whole strip; the picture's own unless given.
    Units width;
    Units height;
    std::string url;
    int frames = 1;
    /// For one pass.
    Millis playTime = 1000;
    std::string name;
    Callback<TouchEvent> clickHandler;
};

/// An endless animation of the cells of one horizontal strip. It can be tapped.
class StripAnimation : public Sprite {
public:
    StripAnimation(Stage& stage, const AnimationOptions& options);

private:
    Press press_{*this};
};

}  // namespace kingdoms
