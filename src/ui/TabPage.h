#pragma once

#include "ui/Panel.h"
#include "ui/Screen.h"

namespace kingdoms {

/// A tab that lasts as long as its screen and asks in the screen's name, so that an incoming screen waits
/// for the tab's replies.
class TabPage : public Panel {
public:
    TabPage(Stage& onStage, Screen& screen) : Panel(onStage, screen.client), screen_(screen) {}

protected:
    template <class Page>
    void request(int op, void (Page::*handler)(const ReplyEvent&), const Value& params = {}) {
        const auto call = [this, handler](const ReplyEvent& event) {
            (static_cast<Page*>(this)->*handler)(event);
        };
        model.get(op, &screen_, guard(call), params);
    }

    void stopListening(const Event& event) { screen_.stopListening(event); }
    Screen& screen() const { return screen_; }

private:
    Screen& screen_;
};

}  // namespace kingdoms
