#pragma once

#include "runtime/Services.h"
#include "ui/Toolkit.h"

namespace kingdoms {

class Screen;

/// The strip at the top of the city and the maps: the player's resources, the order cooldown and a
/// column of shortcuts. It shows the user object as it was when the bar was built.
///
/// Its buttons are named "mobilityButton", "payButton", "systemButton", "mailButton",
/// "activityButton", "lobbyButton" and "wheelButton"; the marks on them "mailMark" and so on.
class TopBar : public Group, private Services, private Toolkit {
public:
    using Node::stage;

    TopBar(Stage& onStage, Screen& screen);

    /// The mobility button.
    ImageButton* banner() const { return banner_; }
    /// The gold amount.
    Label* iconLabel() const { return iconLabel_; }
    void updateGold();
    /// Puts a new bar in this one's place.
    void rebuild();

private:
    void addOrderCountdown();
    void addMobility();
    void addResources();
    void addShortcuts();
    ImageButton* addShortcut(const std::string& name, const char* picture, int row, Action open);
    Node* addMark(Group* button, const std::string& name, bool shown);
    void changeTo(SceneBase* next, bool hidden = false);

    void confirmMobility();
    void showMobility();
    void Listener1716(const ReplyEvent& event);
    void Listener420(const ReplyEvent& event);

    Screen& screen_;
    ImageButton* banner_ = nullptr;
    Label* iconLabel_ = nullptr;
    Node* mailMark_ = nullptr;
    Node* lobbyMark_ = nullptr;
};

}  // namespace kingdoms
