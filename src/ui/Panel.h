#pragma once

#include "runtime/SceneBase.h"
#include "ui/Toolkit.h"

namespace kingdoms {

/// A part of a screen, such as one tab, with the client's services at hand. As the listener of a
/// request it hears replies until it is removed.
class Panel : public Group, public Services, public Toolkit {
public:
    Panel(Stage& onStage, Client& of) : Group(onStage), Services(of), Toolkit(of) {}

    using Node::stage;

protected:
    void stopListening(const Event& event) { stage().bus().unlisten(event.name, *this); }
};

}  // namespace kingdoms
