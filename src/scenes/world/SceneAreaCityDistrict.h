#pragma once

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

class ZoneScreen;

/// Asks for the number of a zone, and takes the screen that opened it there.
class SceneAreaCityDistrict : public SimpleWindow {
public:
    SceneAreaCityDistrict(Client& of, ZoneScreen* sceneArea);

private:
    void init() override;
    void go();

    Weak<ZoneScreen> sceneArea_;
    TextInput* input_ = nullptr;
};

}  // namespace kingdoms
