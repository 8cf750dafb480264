#pragma once

#include "runtime/Client.h"
#include "ui/LibComponent.h"
#include "ui/LibUI.h"
#include "ui/kit/GameKit.h"

namespace kingdoms {

/// A mixin that gives a screen, window or panel the two widget libraries under their usual names, and the
/// game's own pieces beside them.
class Toolkit {
public:
    explicit Toolkit(Client& of)
        : libUI(of.state<LibUI>()), libComponent(of.state<LibComponent>()), gameKit(of.state<GameKit>()) {}

    LibUI& libUI;
    LibComponent& libComponent;
    GameKit& gameKit;

protected:
    ~Toolkit() = default;
};

}  // namespace kingdoms
