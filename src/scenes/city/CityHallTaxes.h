#pragma once

#include "scenes/city/CityHallUI.h"
#include "ui/Panel.h"

namespace kingdoms {

/// The city hall's first tab: the levy with its cooldown, and the forced levy for gold.
class CityHallTaxes : public Panel {
public:
    /// The step of the tutorial that asks for a levy.
    static constexpr int kLevyStep = 61;

    CityHallTaxes(Stage& onStage, CityHallUI& hall) : Panel(onStage, hall.client), hall_(hall) {}

    void initTaxes();

private:
    void addLevyCard();
    void addForcedLevyCard();
    void showLevyCount(std::optional<int> total = {});
    void showPrices(const Value& silver, const Value& gold);
    void update(Seconds endTime);

    void Listener314(const ReplyEvent& event);
    void levy();
    void Listener310(const ReplyEvent& event);
    void forceLevy();
    void Listener312(const ReplyEvent& event);
    void speedUp();

    CityHallUI& hall_;
    Label* taxesCollectLabelPart1_ = nullptr;
    IconLabel* taxesSilverLabel_ = nullptr;
    IconLabel* coinLabel_ = nullptr;
    /// The countdown with its speed-up button.
    Weak<Group> taxesCdLabel_;
    Value taxesCooldownId_;
    /// The gold price of a forced levy.
    std::int64_t levyCoin_ = 2;
};

}  // namespace kingdoms
