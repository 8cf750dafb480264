#pragma once

#include "data/protocol.h"
#include "support/Journey.h"
#include "ui/Screen.h"

namespace kingdoms {

/// A journey over the maps of the world, the zones and the mine war.
class WorldJourney : public Journey {
protected:
    /// Pans the map to a place, wherever it lies, and taps it.
    void tapOnMap(const std::string& name) {
        const Node* place = findAnywhere(name);
        ASSERT_TRUE(place) << name;
        MapViewport& view = *screen<Screen>()->sc;
        const Point point = view.toMap(place->contentBounds().center());
        view.centerPosition(point.x, point.y);
        tap(name);
    }

    void skipBattle() {
        waitFor("battlefieldButton4");
        tap("battlefieldButton4");
    }

    bool showsGuide(int sequence, int step = 1) {
        return shows(*tables.guideINfo.find(sequence)->at(step - 1).content);
    }
    void passGuide() { tapAt({30, 230}); }
    void tapGuideFrame() {
        waitFor("guideFrame");
        tap("guideFrame");
    }

    /// Changes the stand-in's next reply of that number in one field of one record.
    void rewriteField(int replyNumber, std::string record, std::string field, Value value) {
        rewriteNext(replyNumber,
                    [=](const Value& reply) { (record.empty() ? reply : reply[record]).set(field, value); });
    }
};

}  // namespace kingdoms
