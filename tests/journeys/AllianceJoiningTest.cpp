/*
 * Plays the alliance screens as a user would and checks what is on screen, which requests went out
 * and what the model holds after the reply. A journey starts with a player in the city, either an
 * outsider or the leader of an alliance, and the alliance screen shows the list to somebody who
 * belongs to none. Where a reply has to be altered or refused, that is arranged before the step
 * that causes its request, because it applies to the next such reply.
 */
#include "scenes/social/alliance/SceneAlliance.h"
#include "support/AllianceJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;

// Names the control of an alliance's row from its entry in the list reply: id 12 gives
// "alliance12".
std::string cellOf(const Value& alliance) {
    return "alliance" + alliance["id"].asText();
}

TEST_F(AllianceJourney, APlayerPagesTheListAppliesAndIsAccepted) {
    const standin::Player& player = startInCity(kLevel);
    openAlliance();
    expectRequest(C_ALLIANCE_LIST, {{"page", 1}});
    picture("SceneAllianceList");
    // Read before scrolling, while the model still holds page 1. After the scrolls the same
    // expression gives the first entry of page 2.
    const Value wanted = model[S_ALLIANCE_LIST]["alliances"].at(0);
    EXPECT_TRUE(shows(wanted["name"].asText()));

    // Three scrolls may add only the request for page 2, so the list must neither repeat a page
    // nor ask past its end.
    for (int i = 0; i < 3; ++i) scrollDown();
    EXPECT_THAT(allSent(C_ALLIANCE_LIST), testing::ElementsAre(Value{{"page", 1}}, Value{{"page", 2}}));
    go(cellOf(model[S_ALLIANCE_LIST]["alliances"].at(0)));
    go("alliance_button_apply");
    confirm("exception_1204004");
    EXPECT_TRUE(shows("alliance_button_apply"));
    go("returnButton");

    go(cellOf(wanted));
    EXPECT_TRUE(shows(wanted["name"].asText() + "  Lv." + wanted["level"].asText()));
    EXPECT_TRUE(shows(tables.countrys.find(1)->name));
    picture("SceneAllianceApply");
    go("alliance_button_apply");
    expectRequest(C_ALLIANCE_APPLY,
                  {{"allianceId", wanted["id"]},
                   {"applyMsg", _("alliance_button_applyMessage", {{"userName", player.user.name}})}});
    EXPECT_FALSE(shows("alliance_button_apply"));
    go("returnButton");
    go(cellOf(wanted));
    go("button_cancel");
    expectRequest(C_ALLIANCE_CANCEL_APPLY);
    // Applies again after the withdrawal, because the acceptance below needs a pending
    // application.
    go("alliance_button_apply");
    go("returnButton");

    skip(11'000);
    go("returnButton");
    openAlliance();
    EXPECT_EQ(screenName(), "SceneAlliance");
    EXPECT_TRUE(showsPart(wanted["name"].asText()));
    EXPECT_FALSE(shows("changeBadge"));
    EXPECT_FALSE(shows("editMotto"));
    EXPECT_FALSE(isEnabled("promote"));
    picture("AllianceInfoPage");
    go("alliance_tab_2");
    EXPECT_EQ(model[S_ALLANCE_USER_LIST]["totalPages"].asInt(), 2);
    picture("AllianceMembersPage");
}

TEST_F(AllianceJourney, AnAllianceIsFoundedAndDismissed) {
    const standin::Player& player = startInCity(kLevel);
    const int exploit = player.user.exploit;
    openAlliance();
    go("alliance_button_found");
    EXPECT_TRUE(shows(std::to_string(exploit)));
    fill(0, "ธงทองคำ");
    // The name is filled in but the declaration is still empty, so the form is refused on the
    // client and no request may leave.
    go("okButton");
    confirm("alliance_found_alert_inputError");
    expectNoRequest(C_ALLIANCE_FOUND);
    fill(1, "สู้ไม่ถอย");
    key(platform::Key::Enter);

    const auto choose = [this](const char* answer) {
        go("alliance_changeEmblem");
        EXPECT_TRUE(findAnywhere("image/icon/alliances/24.png"));
        EXPECT_FALSE(findAnywhere("image/icon/alliances/25.png"));
        tap("image/icon/alliances/6.png");
        go(answer);
    };
    choose("okButton");
    choose("cancelButton");
    // Cancelling leads back to emblem 1, not to the 6 accepted just before, so a third round is
    // needed to found with badge 6.
    EXPECT_TRUE(shows("image/icon/alliances/1.png"));
    choose("okButton");
    picture("SceneAllianceFound");
    go("okButton");
    expectRequest(C_ALLIANCE_FOUND, {{"name", "ธงทองคำ"}, {"declaration", "สู้ไม่ถอย"}, {"badgeId", 6}});
    for (const char* shown : {"ธงทองคำ  Lv.1", "สู้ไม่ถอย", "image/icon/alliances/6.png"})
        EXPECT_TRUE(shows(shown)) << shown;
    EXPECT_EQ(model.getUser()["exploit"].asInt(), exploit - 100);

    go("alliance_tab_2");
    go(rowOf(player));
    EXPECT_FALSE(isEnabled("alliance_button_handOver"));
    go("alliance_button_dismiss");
    confirm("alliance_confirm_dismiss");
    expectRequest(C_ALLIANCE_REMOVE);
    EXPECT_EQ(screenName(), "SceneAllianceList");
    EXPECT_EQ(model.getUser()["allianceId"].asInt(), 0);
}

TEST_F(AllianceJourney, OneRealPlayerAcceptsAnother) {
    startAsLeader();
    // The second client talks to the same server, so what one player does reaches the other.
    TestClient other(testServer());
    const standin::Player& guest =
        other.startInCity({.passport = "other@example.com", .character = {.name = "สหาย", .level = 25}});
    for (const std::string& control :
         {std::string("city_menu_alliance"), "alliance" + std::to_string(alliance->id),
          std::string("alliance_button_apply")}) {
        other.tap(control);
        other.settle();
    }

    openAlliance(2);
    go("tab_email");
    go(rowOf(guest));
    EXPECT_TRUE(shows(_("alliance_button_applyMessage", {{"userName", "สหาย"}})));
    go("button_accept");
    EXPECT_TRUE(shows(rowOf(guest)));

    // The guest's screens were opened before the acceptance. Going back must already lead to the
    // alliance, with two members: the leader and the guest.
    other.tap("returnButton");
    other.settle();
    EXPECT_EQ(other.screenName(), "SceneAlliance");
    other.tap("alliance_tab_1");
    EXPECT_TRUE(other.waitFor(_("alliance_info_label_member", {{"currentMember", 2}, {"maxMember", 20}})));
}

TEST_F(AllianceJourney, NoListPagesBeyondATotalOfZero) {
    startAsLeader(13);
    // The reply's number is the request's plus one. The log is emptied first, so the single
    // request counted is the one for page 1; a total of 0 must not lead to page 2.
    const auto expectOnePage = [this](int op, const std::function<void()>& openList) {
        forgetRequests();
        rewriteNext(op + 1, [](const Value& reply) { reply.set("totalPages", 0); });
        openList();
        scrollDown();
        EXPECT_EQ(allSent(op).size(), 1) << op;
    };
    expectOnePage(C_ALLANCE_USER_LIST, [this] { openAlliance(2); });
    expectOnePage(C_ALLIANCE_LIST, [this] { go("alliance_tab_4"); });
    expectOnePage(C_ALLIANCE_LIST, [this] { open(navigator.sceneAllianceList()); });
}

TEST_F(AllianceJourney, ARefusedPageOpensNoDialogAndCanBeAskedForAgain) {
    startInCity(kLevel);
    openAlliance();
    // Refused only after the screen has opened, so page 1 has arrived and the refusal hits page 2.
    refuseNext(S_ALLIANCE_LIST, 1);
    scrollDown();
    EXPECT_FALSE(shows("WindowError"));
    EXPECT_EQ(model[S_ALLIANCE_LIST]["page"].asInt(), 1);

    // Pulls the list back from its end, so that the next scroll reaches the end anew and asks for
    // page 2 again.
    drag({240, 100}, {240, 160});
    scrollDown();
    EXPECT_EQ(model[S_ALLIANCE_LIST]["page"].asInt(), 2);
}

TEST_F(AllianceJourney, ARefusalOnAnyTabLeadsToTheList) {
    using Tab = SceneAlliance::Tab;
    startInCity(kLevel);
    // The player has no alliance, so the request behind each tab is refused with a key of its own,
    // yet all three end at the list.
    const std::pair<Tab, const char*> cases[] = {{Tab::Info, "exception_1222001"},
                                                 {Tab::Members, "exception_1240001"},
                                                 {Tab::Techs, "exception_1242001"}};
    for (const auto& [tab, error] : cases) {
        open<SceneAlliance>(tab);
        confirm(error);
        EXPECT_EQ(screenName(), "SceneAllianceList");
        go("returnButton");
        EXPECT_EQ(screenName(), "SceneMain");
    }
}

TEST_F(AllianceJourney, PictureNumbersAreParsedBeforeTheyFormAPath) {
    startAsLeader();
    const standin::Player& applicant = addApplicant();
    // Pasted into a file name, these texts would lead to another picture. The first entry is set
    // to "0" after the loop, which would otherwise overwrite it.
    rewriteNext(S_ALLIANCE_LIST, [](const Value& reply) {
        for (const Value& entry : reply["alliances"].items()) {
            entry.set("badgeId", "../../city/topBg");
            entry.set("countryId", "1/../../city/topBg");
        }
        reply["alliances"].at(0).set("badgeId", "0");
        reply["alliances"].at(0).set("countryId", "0");
    });
    rewriteNext(S_ALLIANCE_APPLY_LIST, [](const Value& reply) {
        reply["allianceApplyList"].at(0)["user"].set("shape", "1/../topBg");
    });
    openAlliance(4);
    // A badge number that cannot be used falls back to emblem 1, while country 0 keeps its own
    // picture.
    EXPECT_TRUE(shows("image/icon/alliances/1.png"));
    EXPECT_TRUE(shows("image/world/country_0.png"));
    EXPECT_THAT(describe(), testing::Not(testing::HasSubstr("topBg")));
    go("alliance_tab_2");
    go("tab_email");
    go(rowOf(applicant));
    EXPECT_THAT(describe(), testing::Not(testing::HasSubstr("topBg")));
}

}  // namespace
}  // namespace kingdoms
