#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// One building of the city: what it does, its next upgrade, and the way to what it houses.
class SceneBuilding : public Screen {
public:
    using Screen::Screen;

    /// `building` is the player's row of `userBuildings`.
    void init(const data::BuildingType& type, const Value& building);

private:
    void addDescription();
    void addUpgrade();
    void addTypeButtons();
    void buildingType100();
    void buildingType101();
    void buildingType103();
    void buildingType104();
    Button* addTypeButton(const std::string& captionKey, std::function<SceneBase*()> buildNext);
    void showGuides();

    void upgrade();
    void Listener304(const ReplyEvent& event);
    void offerSpeedUp();
    void storeBuilding(const Value& upgraded);
    void handleNewBuilding();
    void markMilestone(int cityHallLevel);

    const data::BuildingType* type_ = nullptr;
    Value building_;
    int typeButtons_ = 0;
};

}  // namespace kingdoms
