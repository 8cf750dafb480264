#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// Advice before an attack: common questions, and other players' recent battles against the army.
class SceneBattleGuide : public Screen {
public:
    enum class Tab { Questions = 1, Strategy };

    using Screen::Screen;

    void init(const data::Army& army, Tab tab = Tab::Strategy);

private:
    void addPanel(Group* page, double height);
    void addQuestions(Group* page);
    void guideRenderer(ListItem* row, const data::BattleGuideEntry& entry);
    void addStrategy();
    void Listener506(const ReplyEvent& event);
    void strategyRenderer(ListItem* row, const Value& report);
    void addStrip(ListItem* row);

    const data::Army* army_ = nullptr;
    Group* strategyGroup_ = nullptr;
    Weak<Group> strategylist_;
};

}  // namespace kingdoms
