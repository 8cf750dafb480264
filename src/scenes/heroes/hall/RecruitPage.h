#pragma once

#include "scenes/heroes/hall/HallPage.h"

namespace kingdoms {

/// The hall's second tab: every hero type, locked, recruitable or recruited.
class RecruitPage : public HallPage {
public:
    RecruitPage(Stage& onStage, Screen& hall);

    void load();

private:
    void Listener1158(const ReplyEvent& event);
    void recruitList(ListItem* cell, const Value& entry);

    Text* collected_ = nullptr;
    Weak<Node> grid_;
};

}  // namespace kingdoms
