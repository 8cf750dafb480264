#pragma once

#include "runtime/SceneBase.h"
#include "scenes/heroes/gear/GearLook.h"
#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// What a scout has brought back, to be kept or sold on the spot.
class WindowScoutReturn : public SimpleWindow {
public:
    /// `currentScene` has its labels refreshed after a sale, if it is still there.
    WindowScoutReturn(Client& of, Value commod, const GearLook& look, SceneBase* currentScene);

private:
    void init() override;
    void sell();
    void Listener1024(const ReplyEvent& event);

    Value commod_;
    GearLook look_;
    Weak<SceneBase> currentScene_;
};

}  // namespace kingdoms
