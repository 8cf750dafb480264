#pragma once

#include "runtime/Client.h"
#include "ui/LibComponent.h"
#include "ui/LibUI.h"

namespace kingdoms {

/// A mixin that gives a screen, window or panel the two widget libraries under their usual names.
class Toolkit {
public:
    explicit Toolkit(Client& of) : libUI(of.state<LibUI>()), libComponent(of.state<LibComponent>()) {}

    LibUI& libUI;
    LibComponent& libComponent;

protected:
    ~Toolkit() = default;
};

}  // namespace kingdoms
