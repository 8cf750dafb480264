#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The world cities to which the player may move.
class SceneMigrateList : public Screen {
public:
    using Screen::Screen;

    void init();

private:
    void addCooldown();
    void Listener928(const ReplyEvent& event);
    void renderCity(ListItem* row, const Value& city);
    void migrate(const Value* city);
    void Listener904(const ReplyEvent& event);
};

}  // namespace kingdoms
