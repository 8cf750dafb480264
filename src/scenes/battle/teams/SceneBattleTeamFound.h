#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The form that founds a team: who may join it, and whether its battle begins by itself.
class SceneBattleTeamFound : public Screen {
public:
    using Screen::Screen;

    void init(const data::Army& army, int maxMember);

private:
    void addLevel();
    void addLimitTypes();
    void teamTypeRenderer(ListItem* row, const std::string& text);
    void found();
    void Listener408(const ReplyEvent& event);

    const data::Army* army_ = nullptr;
    int maxMember_ = 0;
    int limitType_ = 0;
    TextInput* level_ = nullptr;
    CheckBox* autoStart_ = nullptr;
};

}  // namespace kingdoms
