#pragma once

#include "ui/TabPage.h"

namespace kingdoms {

/// One tab of the alliance home.
class AlliancePage : public TabPage {
public:
    using TabPage::TabPage;

    /// The tab was chosen: it shows what it has and asks for fresh data.
    virtual void open() = 0;

protected:
    /// Stores a reply that fills the tab. A refusal is shown, ends the home and gives false.
    bool store(const ReplyEvent& event);

private:
    void toListScene();
};

}  // namespace kingdoms
