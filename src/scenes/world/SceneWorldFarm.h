#pragma once

#include "scenes/world/FarmSite.h"
#include "scenes/world/PlaceScreen.h"

namespace kingdoms {

/// One farm of the world map: harvest it, declare war over it or give it up.
class SceneWorldFarm : public PlaceScreen {
public:
    using PlaceScreen::PlaceScreen;

    /// `farm` is its record within the world info.
    void init(const Value& farm, const FarmSite& site);

private:
    using Handler = void (SceneWorldFarm::*)(const ReplyEvent&);

    /// An action that sends a request about this farm.
    Action sending(int op, Handler handler);
    void Listener918(const ReplyEvent& event);
    void addHarvestCount();
    void showHarvests(const Value& reapTimes);
    void Listener910(const ReplyEvent& event);
    void Listener912(const ReplyEvent& event);
    void Listener914(const ReplyEvent& event);

    Value farmId_;
    Value harvestNum_;
};

}  // namespace kingdoms
