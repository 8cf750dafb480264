#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The player's city, from which every other part of the game is reached.
class SceneMain : public Screen {
public:
    using Screen::Screen;

    void init();
    void refreshBuildBt() override;

    // Set by the opener, before init().
    /// Opens the official page, and then the season, unless the tutorial is still running.
    bool showNews = false;
    /// The building that has just been upgraded.
    std::optional<int> upgradeBuildingId;

private:
    void requestUser();
    void getUserComplete(const Event& event);
    void Listener236(const ReplyEvent& event);

    void layOutCity();
    void addBuilding(const data::BuildingType& type, const Value& building);
    void addNamePlates(const data::BuildingType& type, const Value& building, const Rect& area);
    void openBuilding(const data::BuildingType& type, const Value& building, Point tapped);
    void addStatus(int typeId);
    void addStatusButton(const std::string& kind, Point at, Action open);
    void addCountdown(int cooldownKind, Point at);
    void addBuildButton();
    void recountBuildQueue();
    void addMagicLineAndChat();
    void updateChat(const Event& event);

    void showNewsPage();
    void showGuides();

    Group* cityContainer_ = nullptr;
    Weak<ImageButton> buildBt_;
    /// The recount of the build button, for as long as the screen lives.
    Job buildTimer_;
    Weak<Group> chat_;
};

}  // namespace kingdoms
