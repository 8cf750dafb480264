#pragma once

#include <array>

#include "scenes/world/FarmSite.h"
#include "ui/Screen.h"

namespace kingdoms {

/// The map that all players share, with its cities and farms.
class SceneWorld : public Screen {
public:
    using Screen::Screen;

    /// By farm id, from 1.
    static constexpr std::array<FarmSite, 10> farms{{{842, 63, 2},
                                                     {165, 495, 2},
                                                     {850, 615, 1},
                                                     {600, 192, 2},
                                                     {528, 108, 1},
                                                     {507, 710, 2},
                                                     {1060, 272, 1},
                                                     {192, 285, 1},
                                                     {930, 443, 2},
                                                     {495, 458, 2}}};

    /// Changes to a new map, centred where the player last tapped it.
    static void reopen(LibScene& libScene);

    /// `ownerCity` centres the map on the player's own city.
    void init(bool useCache = true, bool ownerCity = true);

private:
    void Listener902(const ReplyEvent& event);
    void addCity(const data::WorldCity& cityType, const Value& city);
    void addCityMarks(const Rect& button, const Value& city);
    void addNamePlate(const Rect& button, const std::string& name);
    void addFarm(const Value& farm);
    void openPanel(SceneBase* panel, const TouchEvent& tap);

    bool ownerCity_ = true;
    Group* container_ = nullptr;
    Group* places_ = nullptr;
    /// Over the places, so that no city hides its neighbour's name.
    Group* marks_ = nullptr;
};

}  // namespace kingdoms
