/*
 * Sets up an alliance directly in the server's world and then drives its screens through the
 * client. startAsLeader() comes first, because it creates the alliance that the other server-side
 * helpers change and logs the leader in. The screen helpers each end by settling, so a test can
 * check the result straight away.
 */
#pragma once

#include "data/protocol.h"
#include "standin/areas/alliance/allianceRules.h"
#include "support/Journey.h"

namespace kingdoms {

/// A journey through the alliance screens.
class AllianceJourney : public Journey {
protected:
    static constexpr int kLevel = 30;

    /// Logs in as the leader of an alliance that has this many simulated members besides.
    standin::Player& startAsLeader(int others = 0) {
        standin::Player& leader = createPlayer({.character = {.level = kLevel}});
        // Must be set before affairs() is used, which dereferences it.
        alliance = &standin::foundAlliance(world(), leader, "พิทักษ์แดน", 7);
        affairs() = {.motto = "รวมใจเป็นหนึ่ง", .founder = leader.user.name};
        for (int i = 0; i < others; ++i) {
            standin::Player& member = *members.emplace_back(&world().addSimulatedPlayer(40 - i, 1));
            // The second number rises by one for every two members and stops at 7: members 0 and 1
            // get 2, members 2 and 3 get 3, and from member 10 on all get 7.
            standin::joinAlliance(member, *alliance, std::min(2 + i / 2, 7));
            // Gives 9000, 8500, 8000 and so on, which keeps `members` in its promised order. The
            // amount reaches 0 at i = 18.
            standin::addContribution(member, 9000 - 500 * i);
        }
        // Comes last, so that the alliance and its members are in place when the client logs in.
        logIn();
        return leader;
    }

    standin::Affairs& affairs() { return standin::affairsOf(world(), *alliance); }

    // Files the application straight into the alliance's state, without a second client. Needs
    // startAsLeader() first.
    standin::Player& addApplicant() {
        standin::Player& applicant = world().addSimulatedPlayer(25, 1);
        affairs().applications.push_back({applicant.id(), "ขอร่วมรบด้วยคน", world().now()});
        return applicant;
    }

    // Tab 1 counts as already open on arrival, so it gets no tap.
    void openAlliance(int tab = 1) {
        go("city_menu_alliance");
        if (tab != 1) go("alliance_tab_" + std::to_string(tab));
    }

    /// Taps, and waits for what that brings.
    void go(std::string_view query, int nth = kFrontMost) {
        tap(query, nth);
        settle();
    }

    void confirm(std::string_view query) {
        acceptDialog(query);
        settle();
    }

    // Waits for the tip before tapping the corner, as an earlier tap would land on the screen
    // beneath.
    void dismissTip() {
        EXPECT_TRUE(waitFor("alliance_info_popup_upgradeSuccess"));
        tapAt({5, 5});
        settle();
    }

    // The finger moves up by 210, which brings lower rows into view.
    void scrollDown() {
        drag({240, 250}, {240, 40});
        settle();
    }

    static std::string rowOf(const standin::Player& player) {
        return player.user.name + " Lv." + std::to_string(player.level());
    }

    standin::Alliance* alliance = nullptr;
    /// By falling contribution.
    std::vector<standin::Player*> members;
};

}  // namespace kingdoms
