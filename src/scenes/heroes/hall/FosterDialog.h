#pragma once

#include "scenes/heroes/hall/SceneHero.h"
#include "ui/Panel.h"

namespace kingdoms {

struct HeroAttribute;

/// Rolls new attributes for a hero, and lets the player take them or keep the old ones.
class FosterDialog : public Panel {
public:
    FosterDialog(Stage& onStage, SceneHero& hall, Value hero, Action onClose);

private:
    void addKinds();
    Group* addValuePanel(double left, const char* titleKey);
    void addButtons(Action onClose);

    std::int64_t goldPrice() const;
    void elightenUpdate();
    void elightenButtonUpdate();
    void beginDeciding(const Value& hero);
    void showDecisionButtons(bool deciding);
    /// Replaces the new values by a word on what will stand there.
    void clearResult();
    void leftFosterInfo(const Value& hero);
    void rightFosterInfo(const Value& hero);
    /// The value less that of the hero's type.
    std::int64_t bonusOf(const HeroAttribute& attribute, const Value& value) const;
    void addRow(Group* panel, int row, const Value& value, const char* marker);

    void foster();
    void accept();
    void Listener1120(const ReplyEvent& event);
    void keep();
    void Listener1122(const ReplyEvent& event);

    SceneHero& hall_;
    Value hero_;
    int elightenType_ = 0;
    std::vector<RadioButton*> elightenGroup_;
    Group* priceGroup_ = nullptr;
    Group* leftFosterGroup_ = nullptr;
    Group* rightFosterGroup_ = nullptr;
    Button* okButton_ = nullptr;
    Button* changeButton_ = nullptr;
    Button* notChangeButton_ = nullptr;
};

}  // namespace kingdoms
