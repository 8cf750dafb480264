/*
 * Puts a pale rounded rectangle behind a text, sized from the text's bounds at the time of the
 * call.
 */
#include "ui/palePlate.h"

namespace kingdoms {

Shape* addPalePlate(Node& text) {
    constexpr double kMargin = 2.5;
    Shape* plate = text.parent()->addRect({}, {.fill = {252, 234, 192}, .cornerRadius = 4});
    const Rect area = text.boundsInParent();
    plate->setSize({area.width + 2 * kMargin, area.height - kMargin});
    plate->place(Anchor::Center, area.center().x, area.center().y);
    // The plate joined the group after the text and would otherwise cover it.
    text.toFront();
    return plate;
}

}  // namespace kingdoms
