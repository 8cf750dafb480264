#include "support/AllianceJourney.h"
#include "support/GarbledJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;

TEST_F(AllianceJourney, TheLeaderEditsTheMottoAndTheBadge) {
    standin::Player& leader = startAsLeader(3);
    leader.user.goldCoin = 500;
    openAlliance();
    expectRequest(C_ALLIANCE_GET_INFO);

    tap("editMotto");
    EXPECT_EQ(fields().at(0)->text(), "รวมใจเป็นหนึ่ง");
    picture("AllianceInfoPage-motto");
    // A blank motto is refused by an error dialog, and the field stays open, so the next fill can
    // use it.
    fill(0, " ");
    key(platform::Key::Enter);
    settle();
    confirm("exception_1206003");
    fill(0, "ชนะทุกศึก");
    key(platform::Key::Enter);
    settle();
    expectRequest(C_AllIANCE_CHANGE_INFO, {{"declaration", "ชนะทุกศึก"}});
    EXPECT_TRUE(fields().empty());
    EXPECT_TRUE(shows("ชนะทุกศึก"));

    go("upgradeBadge");
    // The price of 100 comes out of the 500 gold set above, which leaves the 400 checked below.
    confirm(_("gold_to_alliance_upgrade", {{"needCoin", 100}}));
    expectRequest(C_ALLIANCE_UPGRADE_BADGE);
    dismissTip();
    EXPECT_TRUE(shows(_("alliance_info_label_emblem_Level", {{"badgeLevel", 2}})));
    EXPECT_EQ(model.getUser()["goldCoin"].asInt(), 400);

    go("alliance_upgrade_record");
    expectRequest(C_ALLANCE_GET_BADGE_UP_LOG);
    EXPECT_TRUE(shows(_("alliance_info_badge_up_log",
                        {{"user", leader.user.name}, {"coin", "1"}, {"oldLevel", 1}, {"newLevel", 2}})));
    go("cancelButton");

    go("changeBadge");
    EXPECT_EQ(findAll("image/icon/alliances/7.png").size(), 2) << "in the preview and in the grid";
    picture("SceneAllianceChooseBadge");
    // At level 2 the badges end at 34: each level adds ten, from 24 at level 1 to 134 at level 12.
    for (int i = 0; i < 3; ++i) scrollDown();
    EXPECT_FALSE(findAnywhere("image/icon/alliances/35.png"));
    tap("image/icon/alliances/34.png");
    go("okButton");
    expectRequest(C_ALLIANCE_CHANGE_BADGE, {{"badgeId", 34}});
    EXPECT_TRUE(shows("image/icon/alliances/34.png"));
    picture("SceneAlliance");

    tap("editMotto");
    go("alliance_tab_4");
    EXPECT_TRUE(fields().empty()) << "the motto's field stays on its own tab";
    expectRequest(C_ALLIANCE_LIST);
    picture("AllianceListPage");
    scrollDown();
    expectRequest(C_ALLIANCE_LIST, {{"page", 2}});
    // Opens an alliance from the list. A player who already belongs to one is not offered to
    // apply.
    go("image/dialog/groupCellBg.png");
    EXPECT_EQ(screenName(), "SceneAllianceApply");
    EXPECT_FALSE(shows("alliance_button_apply"));
    go("returnButton");
    EXPECT_TRUE(shows("alliance" + std::to_string(alliance->id)));

    go("alliance_tab_2");
    go("alliance_button_findSelf");
    EXPECT_TRUE(shows(rowOf(leader)));
    picture("AllianceMembersPage-findSelf");
}

// Level 12 is the last: the price reads 0 and the button is disabled, while the badges up to 134
// can still be chosen.
TEST_F(AllianceJourney, TheTopBadgeCostsNothingAndCannotBeRaised) {
    startAsLeader();
    alliance->badgeLevel = 12;
    openAlliance();
    EXPECT_TRUE(shows("0"));
    EXPECT_FALSE(isEnabled("upgradeBadge"));
    go("changeBadge");
    EXPECT_TRUE(findAnywhere("image/icon/alliances/134.png"));

    // A level that the server should never send offers the badges of the nearest level.
    for (const auto& [level, last] : {std::pair{-2, 24}, {40, 134}}) {
        // Closes the chooser left open before the loop or by the previous round, so that it is
        // built anew from the changed level.
        go("cancelButton");
        model[S_ALLIANCE_GET_INFO]["alliance"].set("badgeLevel", level);
        go("changeBadge");
        EXPECT_TRUE(findAnywhere("image/icon/alliances/" + std::to_string(last) + ".png")) << level;
        EXPECT_FALSE(findAnywhere("image/icon/alliances/" + std::to_string(last + 1) + ".png")) << level;
    }
}

TEST_F(AllianceJourney, TheLogKeepsItsLastRowsAndStoresAReplyWhileClosing) {
    const standin::Player& leader = startAsLeader();
    // Inserting at the front puts the newest entry first. The last one has level 7 and 7500 + 2500
    // * 7 = 25,000 coins, which the log shows as 2.5, in units of ten thousand.
    for (int level = 1; level < 8; ++level)
        affairs().badgeLog.insert(affairs().badgeLog.begin(),
                                  {leader.user.name, 7500 + 2500 * level, level, level + 1});
    const std::string newest =
        _("alliance_info_badge_up_log",
          {{"user", leader.user.name}, {"coin", "2.5"}, {"oldLevel", 7}, {"newLevel", 8}});
    openAlliance();
    go("alliance_upgrade_record");
    picture("WindowAllianceRecord");
    go("cancelButton");

    // A refused reply leaves the rows of the first visit in the window.
    refuseNext(S_ALLANCE_GET_BADGE_UP_LOG, 1);
    go("alliance_upgrade_record");
    EXPECT_TRUE(shows(newest));
    go("cancelButton");

    // The window waits for a reply that does not come by itself; the push below delivers it at a
    // chosen moment.
    dropNext(S_ALLANCE_GET_BADGE_UP_LOG);
    tap("alliance_upgrade_record");
    const Point cancel = centerOf("image/button/cancelButton.png");
    press(cancel);
    release(cancel);
    // Sent before settle lets the closing finish, so the reply meets a window that is on its way
    // out. It must reach the model without bringing the window back.
    push(S_ALLANCE_GET_BADGE_UP_LOG, {{"upgradeLog", Value::array()}});
    settle();
    EXPECT_FALSE(shows("alliance_info_badge_up_Label"));
    EXPECT_EQ(model[S_ALLANCE_GET_BADGE_UP_LOG]["upgradeLog"].size(), 0)
        << "a closing window still stores it";
}

// Twelve applicants fill more than one page. The last is rejected from page 2 and the first
// accepted from page 1, and both requests must name the page their row was on.
TEST_F(AllianceJourney, ApplicantsArePagedAcceptedAndRejected) {
    startAsLeader();
    standin::Player& welcome = addApplicant();
    const standin::Player& unwelcome = addApplicant();
    for (int i = 0; i < 9; ++i) addApplicant();
    const standin::Player& last = addApplicant();
    // Position 17 belongs to district 2, which the applicant's screen names below.
    welcome.user.position = 17;
    welcome.user.shape = 4;
    openAlliance(2);
    go("tab_email");
    expectRequest(C_ALLIANCE_APPLY_LIST);
    EXPECT_FALSE(shows("alliance_button_findSelf"));
    picture("AllianceMembersPage-applicants");
    for (int i = 0; i < 3; ++i) scrollDown();
    expectRequest(C_ALLIANCE_APPLY_LIST, {{"page", 2}});
    go(rowOf(last));
    go("button_reject");
    expectRequest(C_ALLANCE_REJECT, {{"userId", last.id()}, {"page", 2}});

    // Choosing the tab again starts from its first page, where the welcome applicant stands.
    go("tab_email");
    go(rowOf(welcome));
    EXPECT_TRUE(shows("image/city/shape_4.png"));
    EXPECT_TRUE(shows(_("alliance_member_label_contribution", {{"contribute", 0}})));
    EXPECT_TRUE(
        shows(_("alliance_member_Label_location",
                {{"cityName", tables.worldCitys.find(welcome.user.cityId)->name}, {"districtName", 2}})));
    picture("SceneAllianceApplyMember");
    go("button_accept");
    expectRequest(C_ALLIANCE_ALLOW_ALLIANCE, {{"userId", welcome.id()}, {"page", 1}});
    // Accepting leads to the members' tab, the one with this button, where the new member is
    // listed and the other applicant is not.
    EXPECT_TRUE(shows("alliance_button_findSelf"));
    EXPECT_TRUE(shows(rowOf(welcome)));
    EXPECT_FALSE(shows(rowOf(unwelcome)));

    go("tab_email");
    EXPECT_TRUE(shows(rowOf(unwelcome)));
    EXPECT_FALSE(findAnywhere(rowOf(welcome)));
    EXPECT_FALSE(findAnywhere(rowOf(last)));
}

// The leader and 13 members make 14, enough for a second page. The leader can neither expel nor
// quit at first; once the post is handed over, quitting becomes possible and expelling does not.
TEST_F(AllianceJourney, TheLeaderExpelsMailsHandsOverAndLeaves) {
    const standin::Player& leader = startAsLeader(13);
    const standin::Player& heir = *members.front();
    const standin::Player& outcast = *members.back();
    openAlliance(2);
    expectRequest(C_ALLANCE_USER_LIST, {{"page", 1}});
    go(rowOf(leader));
    for (const char* button : {"alliance_button_kickOut", "alliance_button_quit", "alliance_button_dismiss"})
        EXPECT_FALSE(shows(button)) << button;
    go("returnButton");

    for (int i = 0; i < 2; ++i) scrollDown();
    expectRequest(C_ALLANCE_USER_LIST, {{"page", 2}});
    EXPECT_TRUE(shows("14"));
    // The model holds both pages together, not just the one that came last.
    EXPECT_EQ(model[S_ALLANCE_USER_LIST]["allianceMembers"].size(), 14);
    go(rowOf(outcast));
    go("alliance_button_kickOut");
    confirm("alliance_confirm_kickOut");
    // Ids are sent as an array of strings here, with the page of the row.
    expectRequest(C_ALLIANCE_KICK_USER,
                  {{"userId", Value::array({std::to_string(outcast.id())})}, {"page", 2}});
    // The list starts at the top again after the change, so its end has to be scrolled to once
    // more.
    for (int i = 0; i < 2; ++i) scrollDown();
    EXPECT_TRUE(shows("13"));
    EXPECT_FALSE(findAnywhere(rowOf(outcast)));

    go("tab_email");
    go("tab_hero");
    go(rowOf(heir));
    picture("SceneAllianceMember");
    go("alliance_button_mail");
    EXPECT_EQ(fields().at(0)->text(), heir.user.name);
    // Field 0 is the recipient, already filled in; 1 is the title and 2 the text.
    for (const int field : {1, 2}) {
        fill(field, "ฝากพันธมิตรด้วย");
        key(platform::Key::Enter);
    }
    go("button_sent");
    expectRequest(C_MAIL_SEND,
                  {{"name", heir.user.name}, {"title", "ฝากพันธมิตรด้วย"}, {"content", "ฝากพันธมิตรด้วย"}});
    go(rowOf(heir));
    go("alliance_button_handOver");
    confirm(_("alliance_confirm_transfer", {{"userName", heir.user.name}}));
    expectRequest(C_ALLIANCE_TRAN_CHIEF, {{"transferToName", heir.user.name}});
    go(rowOf(heir));
    // Post 1 is the leader's. The button for handing over stays visible for the former leader but
    // is disabled.
    EXPECT_TRUE(shows(tables.allianceOfficiaInfo.find(1)->name));
    EXPECT_FALSE(shows("alliance_button_kickOut"));
    EXPECT_FALSE(isEnabled("alliance_button_handOver"));
    go("returnButton");

    go("alliance_button_findSelf");
    expectRequest(C_ALLIANCE_FINDSELF);
    EXPECT_TRUE(shows("2"));
    EXPECT_FALSE(findAnywhere("13")) << "the part is numbered from 1";
    go("image/alliance/memberRow.png");
    EXPECT_EQ(screenName(), "SceneAlliance") << "an empty row";
    // The leader's own row again: it had no quit button at the start, but has one now that the
    // heir leads.
    go(rowOf(leader));
    go("alliance_button_quit");
    confirm("alliance_confirm_quit");
    expectRequest(C_ALLANCE_QUIT);
    EXPECT_EQ(screenName(), "SceneAllianceList");
}

TEST_F(AllianceJourney, AMemberIsPromotedDonatesAndSetsTheDefault) {
    standin::Player& player = startAsLeader(1);
    alliance->leaderId = members[0]->id();
    player.state<standin::Membership>().post = 3;
    player.user.currSilver = 20'000;
    openAlliance();
    EXPECT_FALSE(shows("editMotto"));
    go("promote");
    expectRequest(C_ALLIANCE_PROMOTE);
    dismissTip();
    // A promotion lowers the number of the post, from 3 to 2, and post 2 may edit the motto.
    EXPECT_TRUE(shows(
        _("alliance_info_label_currPost", {{"currentPost", tables.allianceOfficiaInfo.find(2)->name}})));
    EXPECT_TRUE(shows("editMotto"));

    go("alliance_tab_3");
    expectRequest(C_ALLANCE_GET_TECHES, {{"page", 1}});
    picture("AllianceTechPage");
    // Kept from before the change: the marker must move by 85, from the first technology to the
    // second.
    const double markerX = centerOf("defaultTech").x;
    go("tech2");
    go("alliance_donate");
    // Nothing is chosen on the slider yet, and a donation of zero must not be sent.
    go("okButton");
    expectNoRequest(C_ALLIANCE_UPGRADETECH);
    // The day's limit of 15,000 decides here and not the 20,000 silver, so 5000 silver is left.
    // The donation fills the first level, and the 6200 beyond it count towards the next.
    tap("button_max");
    picture("WindowAllianceTech");
    go("okButton");
    expectRequest(C_ALLIANCE_UPGRADETECH, {{"contribute", 15'000}, {"typeId", "2"}});
    EXPECT_TRUE(shows(_("alliance_research_label_level", {{"level", 1}})));
    EXPECT_TRUE(shows(_("alliance_research_label_progress", {{"contribute", 6200}, {"need", 22'150}})));
    EXPECT_TRUE(shows("5000"));
    picture("SceneAllianceResearch");

    // Clears the donation made above, which expectNoRequest would otherwise find.
    forgetRequests();
    go("alliance_donate");
    tap("donationSlider");
    // There is silver left, but the day's limit is used up, so neither the slider nor this button
    // may raise the amount above zero.
    tap("button_max");
    EXPECT_EQ(find("donationSlider")->alpha(), 1) << "a disabled slider looks the same";
    go("okButton");
    expectNoRequest(C_ALLIANCE_UPGRADETECH);
    go("cancelButton");

    go("alliance_set_defaut");
    expectRequest(C_ALLANCE_DEF_TECH, {{"techId", "2"}, {"contribute", 100}});
    EXPECT_EQ(centerOf("defaultTech").x, markerX + 85);
    go("tech2");
    EXPECT_FALSE(isEnabled("alliance_set_defaut"));
}

TEST_F(AllianceJourney, ALateDonationCountsWithTheAmountSent) {
    // With less silver than the day's limit, the greatest donation is the 700 at hand.
    startAsLeader().user.currSilver = 700;
    openAlliance(3);
    go("tech1");
    go("alliance_donate");
    tap("button_max");
    dropNext(C_ALLIANCE_UPGRADETECH + 1);
    tapOk();
    // Moving the slider and confirming again must not send a second donation while the first is
    // unanswered.
    tap("donationSlider");
    tapOk();
    EXPECT_THAT(allSent(C_ALLIANCE_UPGRADETECH),
                testing::ElementsAre(Value{{"contribute", 700}, {"typeId", "1"}}));
    tapCancel();

    // The answer arrives after the window was closed. It tells the technology's progress, while
    // the day's total has to grow by the amount remembered from the request.
    push(C_ALLIANCE_UPGRADETECH + 1,
         {{"allianceTech", {{"level", 0}, {"contribute", 700}, {"needContribute", 8000}}}});
    EXPECT_TRUE(waitFor(_("alliance_research_label_progress", {{"contribute", 700}, {"need", 8000}})));
    go("alliance_donate");
    EXPECT_TRUE(shows(_("alliance_today_donated", {{"todayCon", 700}, {"maxCon", 15'000}})));
}

// Tries three donations while no answer comes. The first, half of the slider, is sent. The second,
// at 0.7, is held back, though its window is a new one. The third, at a quarter, is sent because
// the first has been given up by then.
TEST_F(AllianceJourney, EachDonationCountsWithItsOwnAmount) {
    startAsLeader().user.currSilver = 10'000;
    openAlliance(3);
    const int before = model[S_ALLANCE_GET_TECHES]["todayContribute"].asInt();
    go("tech1");
    // Taps the slider at that part of its length.
    const auto donate = [this](double part) {
        tap("alliance_donate");
        const Rect slider = find("donationSlider")->contentBounds();
        tapAt({slider.x + part * slider.width, slider.center().y});
        tapOk();
    };
    whileLagging([&] {
        donate(0.5);
        tapCancel();
        donate(0.7);
        tapCancel();
        wait(LibScene::kPatience);
        donate(0.25);
    });
    const std::vector<Value> sent = allSent(C_ALLIANCE_UPGRADETECH);
    ASSERT_EQ(sent.size(), 2U) << "one at a time, in a window opened again too, until it may be lost";
    // The quarter must be the second one sent; had the 0.7 gone out instead, it would be the
    // larger.
    EXPECT_LT(sent[1]["contribute"].asInt(), sent[0]["contribute"].asInt());
    // Adding the same amount twice, or the slider's latest position for both answers, would miss
    // this sum.
    EXPECT_EQ(model[S_ALLANCE_GET_TECHES]["todayContribute"].asInt(),
              before + sent[0]["contribute"].asInt() + sent[1]["contribute"].asInt());
    EXPECT_FALSE(shows("okButton")) << "the window is closed by its own answer";
}

using AllianceGarbledJourney = GarbledJourney<AllianceJourney>;

TEST_P(AllianceGarbledJourney, EveryScreenLeavesAWayOut) {
    startAsLeader(2);
    addApplicant();
    server().filterReplies([&](const Value& reply) {
        // Numbers that agree up to their last two digits form a group, so this reaches the
        // alliance's replies and leaves the rest of the game intact. The server's time is kept as
        // it was.
        if (reply["op"].asInt() / 100 == C_ALLIANCE_LIST / 100) garble(reply, junk(), {"serverTime"});
        return reply;
    });

    // Each walk is a path of controls from the opened alliance into one of its corners.
    const std::vector<const char*> walks[] = {
        {"alliance_upgrade_record", "cancelButton", "promote"},
        {"alliance_tab_2", "alliance_button_findSelf", "image/alliance/memberRow.png"},
        {"alliance_tab_2", "tab_email", "image/alliance/applicantRow.png", "button_accept"},
        {"alliance_tab_3", "image/icon/iconBg.png", "alliance_donate", "button_max", "okButton"},
        {"alliance_tab_4", "image/dialog/groupCellBg.png"},
    };
    for (const auto& walk : walks) {
        openAlliance();
        for (const char* control : walk) {
            // Garbled data may leave out a row or a button; the walk then goes on with the next
            // control.
            if (shows(control)) go(control, 0);
        }
        // The promise itself: wherever the walk ended, the player can get back to the city, from
        // which the next walk starts.
        backOutToCity(*this);
    }
}

// Runs the walks once for each kind of junk, named by junkName.
INSTANTIATE_TEST_SUITE_P(Junk, AllianceGarbledJourney, junkValues(), junkName);

}  // namespace
}  // namespace kingdoms
