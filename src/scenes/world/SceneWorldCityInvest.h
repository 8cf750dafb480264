#pragma once

#include "ui/windows/TitleWindow.h"

namespace kingdoms {

/// Chooses one of three sums to invest in a world city.
class SceneWorldCityInvest : public TitleWindow {
public:
    /// `city` is the world info's record, with its `thrive` filled in.
    SceneWorldCityInvest(Client& of, std::string withTitle, int cityId, Value city)
        : TitleWindow(of, std::move(withTitle)), cityId_(cityId), city_(std::move(city)) {}

private:
    void init() override;
    void renderOption(ListItem* cell, int prestige);
    void Listener908(const ReplyEvent& event);

    int cityId_;
    Value city_;
};

}  // namespace kingdoms
