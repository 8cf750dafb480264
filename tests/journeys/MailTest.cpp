#include <fmt/core.h>

#include <ctime>

#include "scenes/social/mail/SceneMailList.h"
#include "scenes/world/SceneArea.h"
#include "standin/areas/social/MailArea.h"
#include "standin/battle/battle.h"
#include "support/Journey.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::Player;
using testing::ElementsAre;

constexpr const char* kUnread = "image/mail/u19_original.png";
constexpr const char* kWon = "image/mail/u11_original.png";
constexpr const char* kLost = "image/mail/u15_original.png";

// Builds the complete body of a list request, so comparing with it also proves that no other field
// was sent. Without a page it stands for the first page, as sent when a list is opened.
Value listRequest(int type, int page = 1) {
    return {{"page", page}, {"type", type}};
}

// Starts from the main screen. Without a tab it stays on system mail, the list that a first
// opening shows. The ASSERT ends only this function, not the test that called it.
void openMailbox(TestClient& game, const char* tab = nullptr) {
    game.tap("mailButton");
    game.settle();
    ASSERT_EQ(game.screenName(), "SceneMailList");
    if (!tab) return;
    game.tap(tab);
    game.settle();
}

// Fills the fields from the first one on, so a shorter list of texts leaves the later fields as
// they were. Enter closes each entry before the next begins.
void write(TestClient& game, std::initializer_list<std::string_view> texts) {
    int field = 0;
    for (const std::string_view text : texts) {
        game.fill(field++, text);
        game.key(platform::Key::Enter);
    }
}

class MailJourney : public Journey {
protected:
    // The game is started while player is being initialised. The member neighbour is declared
    // after player, so it is looked up only when the world is already running.
    explicit MailJourney(standin::Options options = {})
        : Journey(std::move(options)), player(startInCity({.character = {.name = "ขุนอรุณ", .level = 30}})) {}

    /// "L1" is the newest. Returns their ids in that order.
    std::vector<int> postLetters(int count) {
        std::vector<int> ids;
        // Counts down so that L1 is posted last. For a count of 3 the order is L3, L2, L1, and
        // because each id goes in at the front, the first id returned is that of L1.
        for (int number = count; number >= 1; --number) {
            world().area<standin::MailArea>().postLetter(neighbour, player, fmt::format("L{}", number),
                                                         "body");
            ids.insert(ids.begin(), player.mails.front().id);
        }
        return ids;
    }

    int rowCount() const { return dynamic_cast<ListBase&>(*find("mailList")).itemCount(); }
    void scrollToEnd() {
        for (int i = 0; i < 2; ++i) drag({240, 245}, {240, 60});
        settle();
    }
    // Expects the playback to be opening already, and checks its screen and the report it asked
    // for before ending it. The music check at the end shows that the battle sound has been put
    // back.
    void watchToTheEnd(const std::string& playback, const std::string& reportId) {
        ASSERT_TRUE(waitFor("battlefieldButton4"));
        EXPECT_EQ(screenName(), playback);
        expectRequest(C_BATTLE_GET_REPORT, {{"hash", reportId}});
        tap("battlefieldButton4");
        ASSERT_TRUE(waitFor("okButton"));
        tapOk();
        EXPECT_EQ(device.audio().playing, "soundBg.mp3");
    }
    /// Expects a mark with these fields, and the time of a moment ago.
    void expectMark(const Value& ids, const Value& types) {
        // The exact second cannot be known beforehand, so the time is taken from the request and
        // checked to within 3 of the world's clock. It is then used in the expected body, which
        // compares the remaining fields exactly.
        const Value times = lastSent(C_MAIL_MARK)["times"];
        EXPECT_NEAR(times.asNumber(), static_cast<double>(world().now()), 3);
        expectRequest(C_MAIL_MARK, {{"ids", ids}, {"types", types}, {"times", times}});
    }

    Player& player;
    Player& neighbour = *world().simulatedPlayers().at(20);
};

TEST_F(MailJourney, OpensOnSystemMailAndAnEmptyListOffersNothing) {
    // Months count from 0 and years from 1900, so this is 5 March 2026. With tm_isdst at -1 the
    // library works out daylight saving itself, and the local time shown is the same in any time
    // zone.
    std::tm local{
        .tm_sec = 9, .tm_min = 8, .tm_hour = 7, .tm_mday = 5, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
    // Has to be set before the mailbox is opened, because the list is requested then.
    player.mails.front().time = std::mktime(&local);
    openMailbox(*this);
    EXPECT_THAT(allSent(C_MAIL_LIST), ElementsAre(listRequest(31), listRequest(11)));
    EXPECT_EQ(model[S_MAIL_LIST]["type"], Value(31));

    tap("3/5 07:08:09");
    EXPECT_TRUE(shows("2026/3/5 07:08:09") && shows("mail_Systen") && shows("mail_Delete"));
    EXPECT_FALSE(shows("mail_Reply") || shows("mail_report") || shows("view_gear"));
    tap("returnButton");
    settle();
    EXPECT_TRUE(shows("3/5 07:08:09"));

    tap("mail_Report");
    // The rows exist although there is no report. The taps below, on both buttons and on a row,
    // must therefore send nothing.
    EXPECT_EQ(rowCount(), 5);
    forgetRequests();
    for (const char* control : {"mail_AllRead", "mail_DeleteAll", "image/mail/mailBg.png"}) tap(control);
    EXPECT_THAT(sentOps(), testing::IsEmpty());
    tap("returnButton");
    settle();
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_FALSE(shows("mailMark") || libScene.lastInterface());
    // The chosen list outlives the screen, so the next opening starts on reports and not on system
    // mail.
    EXPECT_EQ(client.state<MailboxState>().selectType, MailListType::Reports) << "kept for the next opening";
}

TEST_F(MailJourney, ReadsReplaysSharesAndLocatesAReport) {
    const std::string report =
        fightSingle(world(), sideOf(tables, neighbour), sideOf(tables, player)).reportId;
    // Position 33 lies in zone 3, since (33 + 15) / 16 = 3 in whole numbers; 32 would still be
    // zone 2. The check further down relies on this.
    neighbour.user.position = 33;
    world().postReportMail(player, true, "0123456789abcdefg", standin::MailArea::mention(neighbour) + " came",
                           report);
    openMailbox(*this, "mail_Report");
    EXPECT_TRUE(shows(kUnread) && shows(kWon));
    // The 17 characters of the title are cut to 8 in the list and to 15 in the opened mail, each
    // with three dots after them.
    tap("01234567...");
    expectMark(player.mails.front().id, 3);
    const std::string body = "[" + neighbour.user.name + "] came";
    EXPECT_TRUE(shows("0123456789abcde...") && shows(kWon) && shows(body));
    EXPECT_FALSE(shows("mail_jumpInfo"));
    for (const char* caption : {"mail_report", "mail_Delete", "mail_view_him", "view_gear"})
        EXPECT_EQ(dynamic_cast<Text&>(*find(caption)).style().size, 14) << caption;

    tap("mail_report");
    watchToTheEnd("SceneSinglePVE", report);
    tap("returnButton");
    settle();
    EXPECT_FALSE(shows(kUnread));
    // The report has been read by now, so opening it again must not send a second mark.
    forgetRequests();
    tap("01234567...");
    expectNoRequest(C_MAIL_MARK);

    tap("view_gear");
    wait(1500);
    // The link expected below spells this id out as B-1, so any other id would make that
    // comparison meaningless.
    ASSERT_EQ(report, "B1");
    EXPECT_EQ(lastSent(C_CHAT),
              Value::array({"2", R"(<a href="{"linkType":"batt","data":"B-1"}">[ขุนอรุณ vs  )" +
                                     neighbour.user.name + " ]</a>"}));
    // The shared line is a link to a battle: tapping it has to start the playback and not open a
    // web page. Afterwards the chat is back with its line and its one text field.
    tapWord("vs");
    EXPECT_FALSE(stage().webView());
    watchToTheEnd("SceneSinglePVE", report);
    EXPECT_TRUE(showsPart("vs") && fields().size() == 1);

    tap("returnButton");
    settle();
    openMailbox(*this, "mail_Report");
    tap("01234567...");
    // Only the next reply is replaced, so the first tap ends in an alert and the second, from the
    // same mail, goes through to the map.
    replaceNext(S_MAIL_USERINFO, {{"ret", 1}});
    tap("mail_view_him");
    acceptDialog("exception_1712001");
    tap("mail_view_him");
    settle();
    expectRequest(C_MAIL_USERINFO, {{"userId", std::to_string(neighbour.id())}});
    ASSERT_EQ(screenName(), "SceneArea");
    EXPECT_EQ(screen<SceneArea>()->zoneId(), (neighbour.user.position + 15) / 16);

    tap(neighbour.user.name);
    settle();
    tap("button_mail");
    ASSERT_EQ(screenName(), "SceneComposeMail");
    tap("returnButton");
    settle();
    EXPECT_TRUE(screenName() == "SceneArea" && shows(neighbour.user.name));
}

TEST_F(MailJourney, AReportThatIsGoneLeadsBackToItsMail) {
    // No report is stored under B999, so the playback fails to load and its dialog must lead back
    // to the opened mail.
    world().postReportMail(player, false, "old", "", "B999");
    openMailbox(*this, "mail_Report");
    tap(kLost);
    tap("mail_report");
    tapOk();
    EXPECT_EQ(screenName(), "SendMail");
}

TEST_F(MailJourney, ComposesReadsTheAnswerRepliesAndDeletes) {
    openMailbox(*this);
    tap("composeButton");
    const std::array texts{"nobody", "ไมตรี", "ขอเป็นมิตรกับท่าน"};
    const std::array alerts{"mail_err_no_receiver", "mail_err_no_subject", "mail_err_no_content"};
    // Each pass sends before it fills its field, so the alert names the first field still empty:
    // receiver, then subject, then content. None of these attempts may reach the server.
    for (int field = 0; field < 3; ++field) {
        tap("button_sent");
        acceptDialog(alerts[field]);
        fill(field, texts[field]);
        key(platform::Key::Enter);
    }
    expectNoRequest(C_MAIL_SEND);
    tap("button_sent");
    // All fields are filled now, but nobody has the name given, so this refusal comes from the
    // server.
    acceptDialog("exception_1710001");
    // Replaces the receiver only; the subject and content typed before are expected in the
    // request.
    write(*this, {neighbour.user.name});
    picture("SceneComposeMail");
    tap("button_sent");
    settle();
    expectRequest(C_MAIL_SEND, {{"name", neighbour.user.name}, {"title", "ไมตรี"}, {"content", texts[2]}});
    EXPECT_TRUE(shows("category1") && fields().empty());

    skip(6000);
    tap("category2");
    expectRequest(C_MAIL_LIST, listRequest(12));
    tap("ไมตรี");
    EXPECT_TRUE(shows(neighbour.user.name) && !shows("view_gear"));
    picture("SendMail-letter");
    tap("mail_Reply");
    // Only the content is typed. The receiver and the prefixed title in the request below were
    // filled in by the reply screen.
    fill(2, "ขอบใจท่านมาก");
    picture("ReplyMail-typing");
    key(platform::Key::Enter);
    picture("ReplyMail");
    tap("mail_Send");
    settle();
    expectRequest(
        C_MAIL_SEND,
        {{"name", neighbour.user.name}, {"title", _("mail_Re") + "ไมตรี"}, {"content", "ขอบใจท่านมาก"}});

    const int id = player.mails.front().id;
    tap(_("mail_type11") + neighbour.user.name);
    refuseNext(S_MAIL_DELETE, 2);
    // The mails are copied before the refused deletion and put back after it, so the second tap
    // finds the same mail to delete whatever the first did to the world. A refusal must leave the
    // mail open.
    const std::vector<standin::Mail> before = player.mails;
    tap("mail_Delete");
    acceptDialog("exception_1704002");
    EXPECT_EQ(screenName(), "SendMail");
    player.mails = before;
    tap("mail_Delete");
    settle();
    expectRequest(C_MAIL_DELETE, {{"type", 11}, {"ids", Value::array({id})}});
    EXPECT_TRUE(shows("category1") && !shows("ไมตรี"));
}

TEST_F(MailJourney, ComposingReturnsToItsOpener) {
    int returns = 0;
    // The return action only counts, so the compose screen stays up and can be left twice: once by
    // the return button and once by sending. Neither way may ask for a mail list, since the screen
    // was not opened from the mailbox.
    libScene.changeInterface(libScene.newInterface(),
                             navigator.sceneComposeMail(neighbour.user.name, [&] { ++returns; }));
    EXPECT_EQ(fields().at(0)->text(), neighbour.user.name);
    tap("returnButton");
    write(*this, {neighbour.user.name, "a", "b"});
    tap("button_sent");
    EXPECT_EQ(returns, 2);
    expectNoRequest(C_MAIL_LIST);
}

TEST_F(MailJourney, PagesAndActsOnTheFirstPageOnly) {
    std::vector<int> ids = postLetters(14);
    // Keeps the ids of L1 to L11, which make up the first page; L12 to L14 fall on the second.
    ids.resize(11);
    openMailbox(*this, "mail_Player");
    forgetRequests();
    // Reaching the end again and again asks for page 2 once, because no page follows it.
    for (int i = 0; i < 3; ++i) scrollToEnd();
    EXPECT_THAT(allSent(C_MAIL_LIST), ElementsAre(listRequest(11, 2)));
    EXPECT_EQ(rowCount(), 11 + 3 + 2);

    tap("mail_AllRead");
    // The round brackets matter: std::vector(11, 4) is eleven fours, one type for each id, while
    // braces would make a vector of the two numbers 11 and 4.
    expectMark(Value::arrayOf(ids), Value::arrayOf(std::vector(11, 4)));
    EXPECT_TRUE(shows("L1") && !shows(kUnread));
    scrollToEnd();
    EXPECT_EQ(rowCount(), 16);

    tap("mail_DeleteAll");
    acceptDialog("mail_askDeleteAll");
    settle();
    expectRequest(C_MAIL_DELETE, {{"type", 11}, {"ids", Value::arrayOf(ids)}});
    // The second page had been loaded but was neither marked nor deleted, so its three letters
    // remain and are still unread.
    EXPECT_TRUE(shows("L12") && shows("L14") && !shows("L1"));
    EXPECT_EQ(findAll(kUnread).size(), 3U);
}

TEST_F(MailJourney, EveryArrivalAtTheEndAsksForTheNextPageWhilePagesRemain) {
    postLetters(33);
    openMailbox(*this, "mail_Player");
    // A new arrival needs the list to leave its end first, hence the short drag back before the
    // three long ones.
    const auto arriveAgain = [this] {
        drag({240, 100}, {240, 160});
        for (int i = 0; i < 3; ++i) drag({240, 245}, {240, 60});
        wait(kPause);
    };
    forgetRequests();
    // Replies are held back here, so both arrivals happen before page 2 is there. 33 letters make
    // three pages of 11, and the two requests fetch the rest.
    whileLagging([&] {
        arriveAgain();
        arriveAgain();
    });
    EXPECT_THAT(allSent(C_MAIL_LIST), ElementsAre(listRequest(11, 2), listRequest(11, 3)))
        << "the second arrival does not wait for the page that the first asked for";
    EXPECT_EQ(rowCount(), 33);
    for (int i = 0; i < 3; ++i) arriveAgain();
    EXPECT_EQ(allSent(C_MAIL_LIST).size(), 2U) << "no page remains";
    tap("L33");
    EXPECT_TRUE(screenName() == "SendMail" && shows("L33"));
    tap("returnButton");
    settle();

    forgetRequests();
    tap("mail_Report");
    tap("mail_Player");
    // Coming back to the tab starts its paging afresh, so the next arrival asks for page 2 again
    // and not for a page after 3.
    arriveAgain();
    EXPECT_THAT(allSent(C_MAIL_LIST), ElementsAre(listRequest(21), listRequest(11), listRequest(11, 2)));
}

TEST_F(MailJourney, TheButtonsNeverActOnAHiddenList) {
    // A letter and a report exist on the server, so a button that acted on a list not in sight
    // would have something to mark or delete.
    const std::vector<int> letters = postLetters(1);
    world().postReportMail(player, true, "report", "", "B1");
    // Both lists that the opening asks for are refused: as the first reply heard, one refusal is shown.
    refuseNext(S_MAIL_LIST, 1);
    refuseNext(S_MAIL_LIST, 1);
    openMailbox(*this);
    acceptDialog("exception_1702001");
    EXPECT_FALSE(shows("exception_1702001"));
    refuseNext(S_MAIL_LIST, 1);
    tap("mail_Report");
    acceptDialog("exception_1702001");
    tap("mail_AllRead");
    tap("mail_DeleteAll");
    EXPECT_FALSE(shows("mail_askDeleteAll"));
    expectNoRequest(C_MAIL_MARK);

    // Two taps before the first reply is read.
    Value late;
    rewriteNext(S_MAIL_LIST, [&](const Value& reply) {
        // The set call below changes the reply in place through a const reference, so a clone is
        // taken first to keep the original op. With op 9999 the reply means nothing to the client,
        // and the system list seems to be still on its way.
        late = reply.clone();
        reply.set("op", 9999);
    });
    tap("mail_System");
    // Sends the system list while the player list is being answered. By then the player tab is the
    // chosen one, so L1 must be what shows.
    rewriteNext(S_MAIL_LIST, [&](const Value& /*reply*/) { server().push(late); });
    tap("mail_Player");
    EXPECT_TRUE(shows("L1"));
    // Each later refusal of the list in sight is shown, not only its first.
    refuseNext(S_MAIL_LIST, 1);
    tap("mail_AllRead");
    acceptDialog("exception_1702001");
    refuseNext(S_MAIL_LIST, 1);
    tap("mail_DeleteAll");
    // Confirms the question about deleting. The deletion itself succeeds and it is the list
    // fetched afterwards that is refused.
    tapOk();
    expectRequest(C_MAIL_DELETE, {{"type", 11}, {"ids", Value::arrayOf(letters)}});
    acceptDialog("exception_1702001");
}

TEST_F(MailJourney, TheCategoryMarkerFollowsTheListOnShow) {
    openMailbox(*this, "mail_Player");
    tap("category3");
    expectRequest(C_MAIL_LIST, listRequest(13));
    tap("mail_Report");
    forgetRequests();
    tap("mail_Player");
    // The category chosen earlier, 13, is not kept when the tab is left. List and marker must both
    // return to the first category, or the marker would point at a list that is not shown.
    EXPECT_THAT(allSent(C_MAIL_LIST), ElementsAre(listRequest(11)));
    EXPECT_TRUE(shows("image/mail/categoryTab/n1.png"));
    tap("category3");
    expectRequest(C_MAIL_LIST, listRequest(13));
}

TEST_F(MailJourney, GarbledMailsCanBeOpenedAndLeft) {
    // The entries are a bare number, an object without fields, values of the wrong kind with an
    // enormous time, and a title that is an unfinished UTF-8 sequence with a list where the report
    // id belongs.
    const Value mails =
        Value::array({5, Value::object(), Value{{"type", 99}, {"time", 1e300}, {"title", true}},
                      Value{{"type", "3"}, {"title", "\xe0"}, {"report", Value::array()}}});
    openMailbox(*this);
    for (int row = 0; row < 3; ++row) {
        // Leaving for system mail makes the next tap on the report tab ask again. The replacement
        // is set up after this tap, as it would otherwise be spent on the system list.
        tap("mail_System");
        replaceNext(S_MAIL_LIST, {{"type", "21"}, {"mails", mails}, {"pageInfo", "none"}});
        tap("mail_Report");
        tap("image/mail/mailBg.png", row);
        EXPECT_EQ(screenName(), "SendMail");
        EXPECT_FALSE(shows("mail_report"));
        tap("returnButton");
        settle();
    }
}

TEST_F(MailJourney, TwoClientsExchangeMailAndHostileTextIsInert) {
    // Mixes an image tag, a button code and a web link. All of it has to appear letter by letter,
    // with no button offered and no page opened.
    const std::string hostile = R"(<img src=x>[<@button.2.attack_1>]<a href="http://example.com">x</a>)";
    // A second client on the same server, so the mail really passes from one player to the other
    // and the answer back.
    TestClient other(testServer());
    other.startInCity({.passport = "other@example.com", .character = {.name = "ศรเพชร", .level = 5}});
    openMailbox(other);
    other.tap("composeButton");
    write(other, {"ขุนอรุณ", "<b>hi", hostile});
    other.tap("button_sent");

    openMailbox(*this, "mail_Player");
    tap("<b>hi");
    EXPECT_TRUE(shows(hostile) && shows("ศรเพชร"));
    EXPECT_FALSE(shows("mail_jumpInfo") || shows("mail_view_him") || stage().webView());
    tap("mail_Reply");
    write(*this, {"ศรเพชร", "No", "thanks"});
    tap("mail_Send");
    other.tap("category2");
    other.tap("No");
    EXPECT_TRUE(other.shows("thanks") && other.shows("ขุนอรุณ"));
}

class FullMailboxJourney : public MailJourney {
protected:
    // The crowd is given time to act before the test body runs, so the lists already hold mail
    // when they are first opened.
    FullMailboxJourney() : MailJourney({.liveCrowd = true}) { skip(2000); }
};

TEST_F(FullMailboxJourney, TheCrowdFillsEveryList) {
    openMailbox(*this);
    picture("SceneMailList-system");
    tap("image/mail/mailBg.png", 0);
    EXPECT_TRUE(shows("mail_Systen"));
    picture("SendMail-system");
    tap("returnButton");
    settle();
    tap("mail_Player");
    settle();
    // More than the 11 mails of one page, so the list pictured below has further pages.
    EXPECT_GT(model[S_MAIL_LIST]["pageInfo"].at(1).asInt(), 11);
    tap("image/mail/mailBg.png", 2);
    tap("returnButton");
    settle();
    picture("SceneMailList");
    tap("category3");
    tap(kUnread);
    EXPECT_TRUE(shows("mail_Alliance") && !shows("mail_Reply"));
    picture("SendMail-alliance");

    open<SceneMailList>(MailTab::Report);
    picture("SceneMailList-reports");
    tap("image/mail/mailBg.png", 0);
    EXPECT_TRUE(shows("mail_view_him"));
    picture("SendMail");
    tap("returnButton");
    settle();

    // Read from the list before the mail is opened, and taken from entry 1 because row 1 is tapped
    // next.
    const std::string laneReport = model[S_MAIL_LIST]["mails"].at(1)["report"].asText();
    tap("image/mail/mailBg.png", 1);
    // This body carries a link: its markup must not be visible, and the address is reached through
    // the button tapped below.
    EXPECT_FALSE(showsPart("<a") || shows("mail_view_him"));
    picture("SendMail-link");
    tap("mail_jumpInfo");
    EXPECT_THAT(device.device().openedUrls, ElementsAre(server().httpUrl() + "/news"));
    tap("mail_report");
    watchToTheEnd("SceneBattlePVP", laneReport);
    EXPECT_EQ(screenName(), "SendMail");
}

}  // namespace
}  // namespace kingdoms
