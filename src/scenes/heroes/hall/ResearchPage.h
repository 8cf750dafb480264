#pragma once

#include "scenes/heroes/hall/HallPage.h"

namespace kingdoms {

/// The hall's fourth tab: the technologies that the academy offers, with their levels.
class ResearchPage : public HallPage {
public:
    ResearchPage(Stage& onStage, Screen& hall);

    void load();

private:
    void Listener1132(const ReplyEvent& event);
    void techList(ListItem* cell, const Value& entry);

    Weak<Node> grid_;
};

}  // namespace kingdoms
