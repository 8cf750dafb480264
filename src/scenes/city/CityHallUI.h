#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The city hall, with a tab each for taxes, subjects and the player's title.
class CityHallUI : public Screen {
public:
    enum class Tab { Taxes = 1, Subjects, Title };

    using Screen::Screen;

    void init(Tab first = Tab::Taxes);
    /// Shows the user's silver and gold as they stand.
    void refreshTopBar();
    /// A bare panel and request in place of the subjects tab; no tab uses it.
    void initSubjects(Group* page);

private:
    void genTopBar();
    void showTab(Tab tab);
    void showGuides();
    /// Shows a guide whose end passes the player on to the city with the next marker.
    void relayGuide(int sequence, std::string_view nextMarker);

    Group* mainContainer_ = nullptr;
    Group* topBar_ = nullptr;
    SilverBar* silverBar_ = nullptr;
    IconLabel* coinBar_ = nullptr;
};

}  // namespace kingdoms
