#include "ui/palePlate.h"

namespace kingdoms {

bool needsPalePlate(Color textColor) {
    constexpr double kLeastLuma = 100;
    return 0.299 * textColor.red + 0.587 * textColor.green + 0.114 * textColor.blue < kLeastLuma;
}

Shape* addPalePlate(Node& text) {
    Shape* plate = text.parent()->addRect({}, {.fill = {252, 234, 192}, .cornerRadius = 4});
    fitPalePlate(*plate, text);
    text.toFront();
    return plate;
}

void fitPalePlate(Shape& plate, const Node& text) {
    constexpr double kMargin = 2.5;
    const Rect area = text.boundsInParent();
    plate.setSize({area.width + 2 * kMargin, area.height - kMargin});
    plate.place(Anchor::Center, area.center().x, area.center().y);
}

}  // namespace kingdoms
