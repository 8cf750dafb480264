/*
 * Holds the alliance tab's controls as node pointers and takes its facts from the information
 * reply kept in the model. The numbered listeners receive the replies.
 */
#pragma once

#include "scenes/social/alliance/AlliancePage.h"

namespace kingdoms {

/// The alliance's badge and motto, and the player's post in it.
class AllianceInfoPage : public AlliancePage {
public:
    AllianceInfoPage(Stage& onStage, Screen& home);

    void open() override;
    // SceneAlliance calls this at each tab change, so it can run before open() and while no field
    // is up.
    void hideMottoEditField();

private:
    void addBadgeControls();
    void addPostControls();
    void addMotto();
    Button* addEditButton(Point at, const std::string& name, Action action);

    void updateAllianceInfo();
    void drawFacts(const Value& info);
    // Reads the model on each call, so it follows the newest stored reply.
    Value stored() const { return model[protocol::S_ALLIANCE_GET_INFO]; }

    void requestInfo();
    void chooseBadge();
    void confirmUpgrade();
    void showMottoEditField();
    void sendMotto(const std::string& motto);

    void Listener1222(const ReplyEvent& event);
    void Listener1206(const ReplyEvent& event);
    void Listener1212(const ReplyEvent& event);
    // Reply 1232 is handled exactly like 1212, so a change to that handler affects both.
    void Listener1232(const ReplyEvent& event) { Listener1212(event); }

    Point badgeCenter_;
    /// Everything that is drawn anew from each reply.
    Group* facts_ = nullptr;
    IconLabel* price_ = nullptr;
    Button* badgeButton_ = nullptr;
    Button* upgradeButton_ = nullptr;
    Button* promoteButton_ = nullptr;
    Button* mottoButton_ = nullptr;
    TextArea* motto_ = nullptr;
    TextInput* mottoField_ = nullptr;
    std::string sentMotto_;
};

}  // namespace kingdoms
