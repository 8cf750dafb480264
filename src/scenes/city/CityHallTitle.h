#pragma once

#include "scenes/city/CityHallUI.h"
#include "ui/Panel.h"

namespace kingdoms {

/// The city hall's third tab: the player's title, rank and repute, and the daily salary.
class CityHallTitle : public Panel {
public:
    CityHallTitle(Stage& onStage, CityHallUI& hall) : Panel(onStage, hall.client), hall_(hall) {}

    void initTitle();

private:
    void Listener318(const ReplyEvent& event);
    void Listener322(const ReplyEvent& event);

    CityHallUI& hall_;
    /// An empty row for a title that the table lacks.
    data::Nobility nobility_;
    data::Nobility nextNobility_;
};

}  // namespace kingdoms
