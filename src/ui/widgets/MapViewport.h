#pragma once

#include "ui/widgets/DragContainer.h"

namespace kingdoms {

class LibUI;

/// Pans a large map over the screen, within limits taken once from the map's size. A map that fits
/// stays where it is.
class MapViewport : public DragContainer {
public:
    static constexpr Size kViewport{480, 360};
    static constexpr Millis kDefaultTravelTime = 2000;

    MapViewport(Stage& stage, LibUI& libUI, Group* content);

    /// Brings a point of the map as near to the screen's centre as the limits allow.
    void centerPosition(double x, double y, bool animate = false, Millis time = kDefaultTravelTime);
    /// The point of the map under a point of the screen.
    Point toMap(Point onScreen) const { return contentBox()->contentToLocal(onScreen); }

private:
    void onDragBegan() override;
    void onDragEnded() override;

    LibUI& libUI_;
    Job travel_;
};

}  // namespace kingdoms
