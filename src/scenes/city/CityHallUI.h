#pragma once

#include "ui/Screen.h"
#include "ui/kit/Purse.h"

namespace kingdoms {

/// The city hall, with a tab each for taxes, subjects and the player's title.
class CityHallUI : public Screen {
public:
    enum class Tab { Taxes = 1, Subjects, Title };

    using Screen::Screen;

    void init(Tab first = Tab::Taxes);
    /// Shows the user's silver and gold as they stand.
    void refreshTopBar() { topBar_->refresh(); }
    /// A bare panel and request in place of the subjects tab; no tab uses it.
    void initSubjects(Group* page);

private:
    void showTab(Tab tab);
    void showGuides();
    /// Shows a guide whose end passes the player on to the city with the next marker.
    void relayGuide(int sequence, std::string_view nextMarker);

    Group* mainContainer_ = nullptr;
    Purse* topBar_ = nullptr;
};

}  // namespace kingdoms
