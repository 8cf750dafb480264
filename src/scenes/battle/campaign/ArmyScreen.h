#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// What the screens of a single army and a team army share: the leader and the camp on the left, boxes of
/// facts and the reward on the right, and the way back to the map.
class ArmyScreen : public Screen {
public:
    using Screen::Screen;

protected:
    /// The left edge of the texts in a box.
    static constexpr double kTextColumn = 184;
    /// The middle line of the prizes in the reward box.
    static constexpr double kPrizeRow = 220;

    /// Draws everything but the boxes of facts, and the buttons that act.
    void addArmy(const data::Army& row, const std::string& title, std::string_view rewardKey);
    void addBox(double top, double height);
    /// A caption, and after it a label that `setValue` fills.
    void addFact(Point topLeft, std::string_view captionKey, const std::string& bindName, Color color,
                 double gap = 8);
    Label* addBoundLabel(Point topLeft, const std::string& bindName, Color color);
    /// Shows the attacks that remain and the exploit to win, from the server's word on the army.
    void showNumbers(const Value& armyInfo);

    const data::Army& army() const { return *army_; }

private:
    void addLeader();
    void addCamp();
    void addReward(std::string_view captionKey);
    void addDrop();
    void addDropBuff();
    void addBuffIcon(Point center);
    /// How many certain drops the player has in hand.
    int dropBuffCount() const;

    const data::Army* army_ = nullptr;
};

}  // namespace kingdoms
