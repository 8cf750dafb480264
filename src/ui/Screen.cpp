#include "ui/Screen.h"

namespace kingdoms {

void Screen::updateGold() {
    if (topGroup) topGroup->updateGold();
}

void Screen::refreshTopGroup() {
    if (topGroup) topGroup->rebuild();
}

void Screen::centerPosition(double x, double y) {
    if (sc) {
        sc->centerPosition(x, y);
    } else {
        SceneBase::centerPosition(x, y);
    }
}

}  // namespace kingdoms
