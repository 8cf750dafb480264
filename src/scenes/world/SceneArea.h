#pragma once

#include "scenes/world/ZoneScreen.h"

namespace kingdoms {

/// A zone of players' cities. Its `fun`, if set, takes the place of the way back to the main city.
class SceneArea : public ZoneScreen {
public:
    using ZoneScreen::ZoneScreen;

    /// By default the first player zone of the player's own world city.
    void init(std::optional<int> zoneId = {}, std::optional<int> cityId = {});
    void redirect(int cityId, int zone) override;

private:
    void Listener602(const ReplyEvent& event);
    void addCity(const Value& owner, int cityId);

    Group* container_ = nullptr;
};

}  // namespace kingdoms
