/*
 * Plays the way into the game as a user would, from the start screen through sign-in,
 * registration, guest play or account binding to the server list and the city. The fixture's
 * helpers tap and type on the running client, while the test server, or one canned answer set with
 * answerWith, plays the other side. Tests then compare three kinds of result: what is on screen,
 * the account rows saved in the client's database, and the requests sent. Rows added or answers
 * set before a scene opens are its starting state, so that order matters throughout.
 */
#include <fmt/core.h>

#include "runtime/DBHelper.h"
#include "runtime/LibSocket.h"
#include "runtime/PrepaidRecord.h"
#include "scenes/city/entry/SceneAccount.h"
#include "scenes/city/entry/SceneInit.h"
#include "scenes/city/entry/SceneSelectServer.h"
#include "support/Journey.h"
#include "support/LogWatcher.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEmail = "khunarun@game.th";
// The ampersand has to survive form encoding on the way to the account service. Searches for leaks
// look for "sesame", the plain-letter half, which reads the same whether or not the text around it
// was escaped.
constexpr const char* kPassword = "open&sesame";

class EntryJourney : public Journey {
protected:
    void openLoginScreen() {
        launch();
        tap("startButton");
    }

    // Entries go to fields by their position on screen, so the list must follow the order of the
    // scene being tested: passport and password, then the repeated password where there is one.
    void fillIn(const std::vector<std::string>& entries) {
        for (int i = 0; i < std::ssize(entries); ++i) fill(i, entries[i]);
        key(platform::Key::Enter);
    }

    void signIn(const std::string& passport, const std::string& password) {
        fillIn({passport, password});
        tap("loginButton");
    }

    // The character is named after its passport, which lets a test tell from the user's name whose
    // city is on screen. The password is kPassword for every player made here.
    standin::Player& addPlayer(const std::string& passport = kEmail) {
        return server().createPlayer({passport, kPassword, {.name = passport, .level = 12}});
    }

    // Needs the server selection on screen with รุ่งอรุณ as the server behind the enter button,
    // because the dialog is matched with that name filled in.
    void enterNewestServer() {
        tap("button_enter");
        acceptDialog(_("login_alert", {{"server", "รุ่งอรุณ"}}));
        settle();
    }

    /// The official page, and the season window that follows it.
    void dismissNews() {
        tap("closeWebButton");
        tapAt({5, 5});
    }

    /// From now on the account service gives this answer to every call.
    void answerWith(const Value& answer) {
        // The answer is captured by value, as the handler outlives this call. The HTTP status is
        // fixed at 200, so a refusal has to be expressed in the JSON body.
        device.network().answer = [answer](const auto&) {
            return platform::HttpResponse{200, answer.dump()};
        };
    }

    // Ordering by id gives the rows in the order they were added, which the ElementsAre checks
    // depend on.
    std::vector<Value> rows(std::string_view columns = "passport, passwd, loginType, isDefault") {
        return client.dbHelper.fetchAll(DBHelper::TABLE_USER, {}, columns, "id ASC");
    }

    // Serves both to insert a row and to state the expected one. The numbers are written as text
    // to match what fetchAll returns: type 2 and default 1 become "2" and "1". In these tests type
    // 1 is a guest, 2 an account with an e-mail, and 3 a social sign-in.
    static Value row(const std::string& passport, const std::string& password, int type, int isDefault) {
        return {{"passport", passport},
                {"passwd", password},
                {"loginType", std::to_string(type)},
                {"isDefault", std::to_string(isDefault)}};
    }

    std::vector<std::string> fieldTexts() const {
        std::vector<std::string> entries;
        for (const TextField* field : fields()) entries.push_back(field->text());
        return entries;
    }

    /// The server cells on screen, in order, without their arrow.
    std::vector<std::string> serverCells() const {
        std::vector<std::string> cells;
        for (const std::string& text : texts()) {
            // A server cell is recognised by its closing arrow, and its name ends at the first
            // space, before the status. Server names used with this helper must therefore contain
            // no space.
            if (text.ends_with("》")) cells.push_back(text.substr(0, text.find(' ')));
        }
        return cells;
    }

    // The region number also makes up the id and the port: 952 gives regionId "77952" and
    // serverPort "952". Setting inited marks a server where the player has a character, which is
    // what puts it in the history.
    static Value serverRecord(const std::string& name, int region, bool inited = false) {
        return {{"productId", "77"},
                {"regionId", fmt::format("77{}", region)},
                {"serverName", name},
                {"serverDate", "2026-06-01 10:00:00"},
                {"serverStatus", 1},
                {"serverHost", "10.0.0.1"},
                {"serverPort", std::to_string(region)},
                {"inited", inited}};
    }

    // Opens the list directly, without a sign-in. The answer must be in place first, since the
    // scene fills itself from it.
    void openServers(const Value::Array& servers) {
        answerWith({{"servers", Value::array(servers)}});
        open<SceneSelectServer>(AccountRow{.passport = kEmail, .loginType = USER_TYPE::NORMAL});
    }
};

TEST_F(EntryJourney, StartScreenShowsHelpAndTheBackKeyAsksOnce) {
    launch();
    EXPECT_TRUE(shows("v1.27"));
    EXPECT_EQ(device.audio().playing, "soundBg.mp3");
    picture("SceneFirst");
    tap("helpButton");
    ASSERT_TRUE(stage().webView());
    EXPECT_EQ(stage().webView()->url(), server().httpUrl() + "/help");
    picture("SceneFirst-help");
    tap("closeWebButton");

    libScene.replaceInterface(navigator.sceneFirst());
    tap("startButton");
    EXPECT_EQ(screenName(), "SceneInit");
    picture("SceneInit");
    key(platform::Key::Back);
    // A second Back while the question is open must not stack another one on top.
    key(platform::Key::Back);
    EXPECT_EQ(findAll("sure of exiting?").size(), 1U);
    picture("ExitPrompt");
    EXPECT_THAT(fields(), IsEmpty());
    tapCancel();
    EXPECT_FALSE(stage().isExitRequested());

    // This Back opens a question that is left unanswered while the screen is rebuilt. The next
    // Back opens one more, so two are found; had the old state been carried over, the second would
    // be suppressed and the count would stay at one.
    key(platform::Key::Back);
    libScene.replaceInterface(navigator.sceneFirst());
    key(platform::Key::Back);
    EXPECT_EQ(findAll("sure of exiting?").size(), 2U)
        << "each build of the start screen starts with no question open";
    tapOk();
    EXPECT_TRUE(stage().isExitRequested());
}

TEST_F(EntryJourney, AnUpdateIsOfferedAndMayBeForced) {
    // As a decimal number 1.270 equals the running 1.27, yet an update is expected, so versions
    // must not be compared as decimals.
    answerWith({{"version", "1.270"}, {"updateUrl", "https://example.com/new"}});
    launch();
    picture("SceneFirst-update");
    acceptDialog("sys_update_info");

    // This record spells its key "updateurl", while the service's answer uses "updateUrl"; both
    // have to be understood. Because the update is forced, cancelling does not get rid of it: the
    // start button asks again and the player stays on SceneFirst.
    const Value record{{"update", true}, {"forceUpdate", true}, {"updateurl", "http://example.com/forced"}};
    stage().bus().dispatch(events::kAdDataUpdate, {{"data", record}});
    tapCancel();
    tap("startButton");
    acceptDialog("sys_update_info");
    EXPECT_EQ(screenName(), "SceneFirst");
    EXPECT_THAT(device.device().openedUrls,
                ElementsAre("https://example.com/new", "http://example.com/forced"));
}

TEST_F(EntryJourney, WithoutTheAccountServiceThePlayerIsToldAndStays) {
    // The body is still valid JSON, so the failure shows in the status code. Launching already
    // makes one call, which is why the first dialog appears before any tap.
    device.network().answer = [](const auto&) { return platform::HttpResponse{502, "{}"}; };
    launch();
    acceptDialog("sys_network_center_msg");
    tap("startButton");
    tap("login_trial");
    acceptDialog("sys_network_center_msg");
    signIn(kEmail, kPassword);
    acceptDialog("sys_network_center_msg");
    EXPECT_EQ(screenName(), "SceneInit");
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(EntryJourney, WrongThenRightPasswordLeadsToTheCity) {
    LogWatcher log;
    const standin::Player& player = addPlayer();
    // Two saved accounts, the social one being the default. Neither may fill in the login fields:
    // the e-mail row is not the default, and the default is not an e-mail account.
    client.dbHelper.add(DBHelper::TABLE_USER, row(kEmail, "outdated", 2, 0));
    client.dbHelper.add(DBHelper::TABLE_USER, row("social", "00000", 3, 1));
    openLoginScreen();
    EXPECT_THAT(fieldTexts(), ElementsAre("", ""));
    tap("loginButton");
    acceptDialog("login_empty_data");
    signIn(kEmail, "mistyped");
    picture("SceneInit-refused");
    acceptDialog("login_check_msg_3");

    signIn(kEmail, kPassword);
    // The successful sign-in rewrites the existing e-mail row with the new password instead of
    // adding another, and takes the default mark from the social row.
    EXPECT_THAT(rows(), ElementsAre(row(kEmail, kPassword, 2, 1), row("social", "00000", 3, 0)));
    refuseNext(protocol::S_LOGIN, 1);
    enterNewestServer();
    acceptDialog("exception_0");
    EXPECT_EQ(screenName(), "SceneSelectServer");

    // Clears the record of the refused attempt, so that the operations checked below start with
    // the second one.
    forgetRequests();
    enterNewestServer();
    EXPECT_EQ(screenName(), "SceneMain");
    std::vector<int> firstOps = sentOps();
    // Keeps the opening four operations. If fewer were sent, resize pads with zeros and the
    // comparison fails, as it should.
    firstOps.resize(4);
    EXPECT_THAT(firstOps, ElementsAre(5, 201, 235, 301));
    const Value credentials{{"ZV_PASSPORT", kEmail}, {"ZV_PASSWORD", kPassword}};
    // The credentials travel as one string of dumped JSON inside the array, so they are compared
    // as text.
    expectRequest(5, Value::array({"nil", std::to_string(player.id()), "0", "", credentials.dump()}));

    EXPECT_FALSE(log.contains("sesame") || log.contains("mistyped"));
    // rows() returned the password in plain form, yet its bytes must not appear in any file under
    // the documents folder, so what is stored there has to differ from what the database helper
    // hands back. Entries without readable content count as empty.
    for (const auto& file : std::filesystem::recursive_directory_iterator(stage().device().documents)) {
        EXPECT_THAT(files::read(file).value_or(""), testing::Not(testing::HasSubstr("sesame"))) << file;
    }
}

TEST_F(EntryJourney, OnlyTheNamedStatusesRefuseASignIn) {
    const Value guest = row("0123456789abcdef", "0123456789", 1, 1);
    client.dbHelper.add(DBHelper::TABLE_USER, guest);
    openLoginScreen();
    // Both answers carry a userId, and must still be refused because of their status. The guest's
    // row has to stay untouched and remain the default.
    for (const auto& [status, text] : {std::pair{5, "login_check_msg_5"}, {13, "login_check_msg_n1"}}) {
        answerWith({{"status", status}, {"userId", "5"}});
        signIn(kEmail, kPassword);
        acceptDialog(text);
    }
    EXPECT_EQ(screenName(), "SceneInit");
    EXPECT_THAT(rows(), ElementsAre(guest));

    // An unknown status and a null one both let the player on, but the userId "5" in the answer is
    // not adopted. The second round finds the e-mail row from the first and must renew it, so the
    // expected rows are the same both times.
    for (const Value& status : {Value(99), Value()}) {
        answerWith({{"status", status}, {"userId", "5"}});
        signIn(kEmail, kPassword);
        EXPECT_EQ(screenName(), "SceneSelectServer") << status;
        EXPECT_FALSE(model.loginUserId);
        EXPECT_THAT(rows(),
                    ElementsAre(row("0123456789abcdef", "0123456789", 1, 0), row(kEmail, kPassword, 2, 1)));
        tap("backButton");
    }

    // On the guest button a status of 3 still leads on, and here the userId is kept.
    answerWith({{"status", 3}, {"userId", "7"}});
    tap("login_trial");
    EXPECT_EQ(screenName(), "SceneTrialGame");
    EXPECT_EQ(model.loginUserId, "7");
}

TEST_F(EntryJourney, RegistersAndFindsTheAccountAgainAfterARestart) {
    addPlayer("taken@example.com");
    openLoginScreen();
    tap("login_register");
    // The cases mark the limits of a password. Five characters are too few, while six pass as far
    // as the account service, which refuses the taken address. Seven Thai letters are refused too;
    // in UTF-8 they take 21 bytes, one more than the twenty characters accepted below.
    const std::pair<std::vector<std::string>, const char*> refusals[] = {
        {{kEmail, "", ""}, "login_empty_data"},
        // Refused before the account service hears of it, or the e-mail would be taken below.
        {{kEmail, "123456", "654321"}, "login_invalid_confirm_passwd"},
        {{"nobody", "123456", "123456"}, "login_invalid_passPort"},
        {{"taken@example.com", "123456", "123456"}, "regist_check_msg_201"},
        {{kEmail, "12345", "12345"}, "login_invalid_passwd"},
        {{kEmail, "กขคงจฉช", "กขคงจฉช"}, "login_invalid_passwd"},
    };
    for (const auto& [entries, text] : refusals) {
        fillIn(entries);
        tap("login_register");
        acceptDialog(text);
    }
    // After a refusal the e-mail stays and both passwords are emptied.
    EXPECT_THAT(fieldTexts(), ElementsAre(kEmail, "", ""));
    EXPECT_THAT(rows(), IsEmpty());

    const std::string longest(20, 'p');
    fillIn({kEmail, longest, longest});
    picture("SceneRegister");
    tap("login_register");
    EXPECT_THAT(rows(), ElementsAre(row(kEmail, longest, 2, 1)));
    EXPECT_TRUE(shows("server_histroy_no"));
    EXPECT_FALSE(stage().isBusy());
    picture("SceneSelectServer");

    tap("server_show_all");
    // The full list leaves out the newest server, which has its own button.
    ASSERT_THAT(serverCells(), ElementsAre("จันทร์เพ็ญ"));
    // The closed server is refused after the confirmation but before any connection is tried,
    // hence the count of zero.
    tap("จันทร์เพ็ญ " + _("server_status_down") + "》");
    acceptDialog("login_alert");
    acceptDialog("server_status_down_msg");
    EXPECT_EQ(device.network().connectAttempts, 0);
    // Just one connection is refused, so the same button works on the second tap.
    device.network().refusals = 1;
    tap("newestButton");
    acceptDialog("exception_0");
    tap("newestButton");
    settle();
    EXPECT_EQ(screenName(), "SceneNewbie");
    // Tells the account service that a character now exists. Without this the server would not
    // appear in the history after the restart.
    server().accounts().markCharacter(std::stoi(model.loginUserId.value()));

    TestClient& again = restart();
    again.tap("startButton");
    EXPECT_EQ(again.fields().at(0)->text(), kEmail);
    again.picture("SceneInit-saved");
    // Nothing is typed before this tap, so the saved password must have been filled in along with
    // the e-mail.
    again.tap("loginButton");
    EXPECT_TRUE(again.shows("รุ่งอรุณ " + _("server_status_normal") + "》")) << "in the history";
}

TEST_F(EntryJourney, TheLastServerHeadsTheHistory) {
    client.dbHelper.add(DBHelper::TABLE_USER,
                        {{"passport", kEmail}, {"serverHost", "10.0.0.1"}, {"serverPort", 952}});
    const Value closed = serverRecord("สายหมอก", 953, true);
    closed.erase("serverStatus");
    openServers({serverRecord("มหานครแห่งสายลมเหนือ", 958), serverRecord("ทะเลทราย", 957),
                 serverRecord("ดาวประจำเมืองยามรุ่งสาง", 956), serverRecord("ภูผา", 955),
                 serverRecord("ธารทอง", 954, true), closed, serverRecord("ป่าไผ่", 952, true),
                 serverRecord("ลานทดสอบ", 949, true)});
    // Port 952 matches the saved row and comes first, then 953 and 954, the reverse of the
    // answer's order. Region 949 is left out although it has a character.
    EXPECT_THAT(serverCells(), ElementsAre("ป่าไผ่", "สายหมอก", "ธารทอง"));
    // A record without a status is shown as down.
    EXPECT_TRUE(shows("สายหมอก " + _("server_status_down") + "》"));
    EXPECT_TRUE(shows("มหานครแห่งสายลมเหนือ")) << "names are shown whole";
    picture("SceneSelectServer-history");

    auto* servers = screen<SceneSelectServer>();
    // serverInfo also updates latelyServer, so each flag check belongs to the call just before it.
    // Index 0 is region 958, without a character; index 6 is region 952, the one in the saved row.
    EXPECT_EQ(servers->serverInfo(model.servers->at(0)).type, SceneSelectServer::ITEM_NEVER);
    EXPECT_FALSE(servers->latelyServer);
    EXPECT_EQ(servers->serverInfo(model.servers->at(6)).type, SceneSelectServer::ITEM_HISTORY);
    EXPECT_TRUE(servers->latelyServer);

    tap("server_show_all");
    // Eight records, less region 949 and the newest server, 958, leave six.
    EXPECT_EQ(serverCells().size(), 6U);
    const auto* longCell =
        dynamic_cast<const Text*>(find("ดาวประจำเมืองยามรุ่งสาง " + _("server_status_normal") + "》"));
    ASSERT_TRUE(longCell);
    EXPECT_GT(longCell->lines().size(), 1U) << "a caption wraps at the cell's label width, at its own size";
    EXPECT_EQ(longCell->scaleX(), 1);
    picture("SceneSelectServer-all");
    // The first Back returns from the full list to the history, the second to the login screen,
    // which also drops the loaded list.
    tap("backButton");
    tap("backButton");
    EXPECT_EQ(screenName(), "SceneInit");
    EXPECT_FALSE(model.servers);
}

TEST_F(EntryJourney, CharactersOnlyOnServersNotOfferedLeaveTheHistoryEmptyAndUnexplained) {
    openServers({serverRecord("รุ่งอรุณ", 960), serverRecord("ลานทดสอบ", 949, true)});
    EXPECT_TRUE(shows("button_enter"));
    EXPECT_THAT(serverCells(), IsEmpty());
    // The hint about having no history is for accounts without characters. This one has a
    // character, only on a server that is not listed, so the empty history goes without the hint.
    EXPECT_FALSE(shows("server_histroy_no"));
}

TEST_F(EntryJourney, AListWithNothingToOfferLeavesTheWayBack) {
    // The second list holds a region that is not offered and an entry that is not a record at all.
    // It must be read without failing and reported as server_none, unlike the empty list.
    for (const Value::Array& servers :
         {Value::Array(), Value::Array{serverRecord("old", 949, true), Value("nonsense")}}) {
        openServers(servers);
        EXPECT_FALSE(shows("button_enter") || shows("server_show_all"));
        EXPECT_EQ(shows("server_none"), !servers.empty()) << "an empty list shows only the way back";
        picture("SceneSelectServer-empty");
        tap("backButton");
        EXPECT_EQ(screenName(), "SceneInit");
    }
}

TEST_F(EntryJourney, GoingBackCallsOffALoginUnderWay) {
    addPlayer();
    openLoginScreen();
    signIn(kEmail, kPassword);
    // The login reply is swallowed, which keeps the client waiting until Back is tapped. Leaving
    // must both end the busy state and close the socket.
    dropNext(protocol::S_LOGIN);
    tap("button_enter");
    tapOk();
    tap("backButton");
    EXPECT_FALSE(stage().isBusy() || client.libSocket.isConnected());
}

TEST_F(EntryJourney, AGuestReturnsAndBindsTheSameAccount) {
    LogWatcher log;
    addPlayer("taken@example.com");
    openLoginScreen();
    tap("login_trial");
    const std::string passport = rows().at(0)["passport"].asText();
    const auto userId = model.loginUserId;
    // A guest's saved password is the first ten characters of its passport. Searching the log for
    // those ten therefore covers both.
    EXPECT_THAT(rows(), ElementsAre(row(passport, passport.substr(0, 10), 1, 1)));
    tap("backButton");
    // The guest's row is the default, but its generated passport is not offered in the login
    // fields.
    EXPECT_THAT(fieldTexts(), ElementsAre("", ""));

    tap("login_trial");
    picture("SceneTrialGame");
    tap("login_trial_resume");
    enterNewestServer();
    EXPECT_EQ(screenName(), "SceneNewbie");
    EXPECT_FALSE(log.contains(passport.substr(0, 10)));

    open<SceneInit>();
    tap("login_trial");
    tap("login_binding");
    // A taken address is reported here as an invalid passport, not with the message registration
    // uses. All three fields are emptied after a refusal, while registration keeps the e-mail.
    const std::pair<std::vector<std::string>, const char*> refusals[] = {
        {{kEmail, kPassword, ""}, "login_empty_data"},
        {{kEmail, kPassword, "other"}, "login_invalid_confirm_passwd"},
        {{"taken@example.com", kPassword, kPassword}, "login_invalid_passPort"},
        {{kEmail, "short", "short"}, "login_invalid_passwd"},
    };
    for (const auto& [entries, text] : refusals) {
        fillIn(entries);
        tap("login_bind_button");
        acceptDialog(text);
    }
    EXPECT_THAT(fieldTexts(), ElementsAre("", "", ""));
    fillIn({kEmail, kPassword, kPassword});
    picture("SceneBind");
    tap("login_bind_button");
    EXPECT_EQ(screenName(), "SceneSelectServer");
    // Binding turns the guest's row into an e-mail row instead of adding one, and the user id
    // stays the same, so it is still the same account.
    EXPECT_THAT(rows(), ElementsAre(row(kEmail, kPassword, 2, 1)));
    EXPECT_EQ(model.loginUserId, userId);
}

TEST_F(EntryJourney, RegistrationAndBindingRenewTheSavedRowOfTheirAccount) {
    constexpr const char* kBound = "bound@example.com";
    client.dbHelper.add(DBHelper::TABLE_USER, row(kEmail, "outdated", 2, 0));
    client.dbHelper.add(DBHelper::TABLE_USER, row(kBound, "outdated", 2, 0));
    openLoginScreen();
    tap("login_register");
    fillIn({kEmail, kPassword, kPassword});
    tap("login_register");
    EXPECT_THAT(rows(), ElementsAre(row(kEmail, kPassword, 2, 1), row(kBound, "outdated", 2, 0)));
    enterNewestServer();
    EXPECT_EQ(screenName(), "SceneNewbie") << "the new password signs in";

    open<SceneInit>();
    // With no guest saved, the first tap creates one. Once its row exists, the second tap leads to
    // the screen that offers binding.
    tap("login_trial");
    open<SceneInit>();
    tap("login_trial");
    tap("login_binding");
    fillIn({kBound, kPassword, kPassword});
    tap("login_bind_button");
    EXPECT_EQ(screenName(), "SceneSelectServer");
    // The bound address already had a row. That row is renewed and the guest's disappears, leaving
    // two rows rather than three.
    EXPECT_THAT(rows(), ElementsAre(row(kEmail, kPassword, 2, 0), row(kBound, kPassword, 2, 1)));
    enterNewestServer();
    forgetRequests();
    // Forces a fresh login on the open game, which must use the newly bound credentials and not
    // those of the guest.
    server().dropConnections();
    settle();
    const Value credentials{{"ZV_PASSPORT", kBound}, {"ZV_PASSWORD", kPassword}};
    expectRequest(5, Value::array({"nil", model.loginUserId.value(), "0", "", credentials.dump()}));
}

TEST_F(EntryJourney, AGuestAboveLevelTwentyIsLedToBindAndKeepsTheCharacter) {
    const standin::SignIn guest = server().accounts().addGuest();
    // The account service and the game world keep separate records, so the guest's character has
    // to be entered in both under the same user id.
    server().accounts().markCharacter(guest.userId);
    world().addPlayer(guest.userId, {.name = "ผู้มาเยือน", .level = 21});
    client.dbHelper.add(DBHelper::TABLE_USER,
                        row(guest.guestPassport, guest.guestPassport.substr(0, 10), 1, 0));
    openLoginScreen();
    tap("login_trial");
    tap("login_trial_resume");
    enterNewestServer();
    dismissNews();
    // Taps through whatever stands between the city and the binding screen, stopping as soon as
    // the scene changes. The limit of five keeps a failure from looping forever.
    for (int step = 0; step < 5 && screenName() == "SceneMain"; ++step) tapAt(kContentCenter);
    ASSERT_EQ(screenName(), "SceneBind");

    fillIn({kEmail, kPassword, kPassword});
    tap("login_repeat");
    picture("SceneBind-typing");
    tap("login_bind_button");
    EXPECT_THAT(rows(), ElementsAre(row(kEmail, kPassword, 2, 1)));
    EXPECT_THAT(serverCells(), ElementsAre("รุ่งอรุณ"));
    forgetRequests();
    enterNewestServer();
    expectRequest(protocol::C_USER_OBJ, Value::array());
    EXPECT_EQ(model.getUser()["name"], Value("ผู้มาเยือน"));
}

TEST_F(EntryJourney, AfterALogoutOrALostConnectionTheNextAccountSeesItsOwnCity) {
    // Expects the login screen to be showing. The final check would fail if data from the previous
    // account were still in the model.
    const auto playAs = [this](const char* passport) {
        addPlayer(passport);
        signIn(passport, kPassword);
        enterNewestServer();
        dismissNews();
        EXPECT_EQ(model.getUser()["name"], Value(passport));
    };
    openLoginScreen();
    playAs("a@b.th");
    tap("systemButton");
    tap("sys_logout");
    playAs("b@b.th");

    forgetRequests();
    send(platform::Notice::Suspend);
    device.clock().advance(10'000);
    send(platform::Notice::Resume);
    settle();
    // Coming back after the pause sends one login and nothing else, and the city stays on screen.
    EXPECT_THAT(sentOps(), ElementsAre(protocol::C_LOGIN));
    EXPECT_EQ(screenName(), "SceneMain");

    // Listening stops before the connections drop; otherwise the client could reconnect at once
    // and the question would not appear.
    server().setListening(false);
    server().dropConnections();
    waitFor("sys_network_reconnect");
    picture("SceneMain-reconnect");
    tapCancel();
    server().setListening(true);
    tap("startButton");
    playAs("c@b.th");
}

TEST_F(EntryJourney, AStoredReceiptIsCreditedSoonAfterTheLogin) {
    const standin::Player& player = addPlayer();
    // Copied before the receipt is credited, so that the later sum starts from the old balance.
    const int gold = player.user.goldCoin;
    // The receipt is stored before launch and tied to both the user and the server address, port
    // included.
    PrepaidRecord(stage().device().documents / "prepaidRecord.data")
        .addRecord({platform::Transaction::State::Purchased, "t1", "1200002", "receipt"},
                   {.userId = player.id(), .server = fmt::format("127.0.0.1:{}", server().port())});
    openLoginScreen();
    signIn(kEmail, kPassword);
    enterNewestServer();
    dismissNews();
    wait(2500);
    expectNoRequest(protocol::C_USER_MOBILE_PAYMENT);

    // The two waits add up to 4000, so the receipt must go out after the first 2500 and before the
    // end of the second.
    wait(1500);
    expectRequest(protocol::C_USER_MOBILE_PAYMENT,
                  {{"paymentId", "1200002"}, {"receipt", "receipt"}, {"deviceID", "test-device"}});
    EXPECT_TRUE(shows(std::to_string(gold + 160)));
    tapAt({5, 5});
    tapAt(centerOf("prepaid_result_success"));
    acceptDialog("prepaid_result_success");
    EXPECT_FALSE(shows("prepaid_result_success"));
}

TEST_F(EntryJourney, TheAccountListDeletesCreatesAndStarts) {
    // Seventeen bytes: the longest passport the list shows whole.
    const standin::Player& player = addPlayer("somchai@sukjai.th");
    client.dbHelper.add(DBHelper::TABLE_USER, row("arunwongsakul@kingdoms.game", "x", 2, 1));
    client.dbHelper.add(DBHelper::TABLE_USER, row("somchai@sukjai.th", kPassword, 2, 0));
    open<SceneAccount>();
    EXPECT_EQ(findAll("login_createNew").size(), 1U);
    picture("SceneAccount");

    // The list cuts the passport after fourteen bytes and adds three dots. Its account is unknown
    // to the server, so starting the game fails and the list stays open.
    tap("arunwongsakul@...");
    picture("WindowAccount");
    tap("login_startGame");
    ASSERT_EQ(screenName(), "SceneAccount");
    tapOk();
    tap("login_delete");
    EXPECT_THAT(rows("passport"), ElementsAre(Value{{"passport", "somchai@sukjai.th"}}));
    tap("login_createNew", 0);
    EXPECT_EQ(screenName(), "SceneRegister");

    model.loginUserId = "4242";  // as another account's sign-in leaves it
    // Fourteen bytes end inside the fifth letter of a Thai passport.
    client.dbHelper.add(DBHelper::TABLE_USER, row("เจ้าเมือง@kingdoms.game", "x", 2, 0));
    open<SceneAccount>();
    // Each of these Thai characters takes three bytes in UTF-8, so fourteen bytes hold four of
    // them and two bytes of a fifth. The broken remainder is dropped, not shown.
    EXPECT_TRUE(shows("เจ้า..."));
    tap("somchai@sukjai.th");
    tap("login_startGame");
    EXPECT_EQ(rows().at(0)["isDefault"], Value("1"));
    enterNewestServer();
    // The login has to carry the id of the account chosen in the list, not the 4242 left in the
    // model.
    EXPECT_EQ(lastSent(protocol::C_LOGIN).at(1), Value(std::to_string(player.id())));
    EXPECT_EQ(model.getUser()["id"], Value(player.id()));
}

TEST_F(EntryJourney, TheAccountListBindsTheGuestWithoutShowingItsPassport) {
    const standin::SignIn guest = server().accounts().addGuest();
    // Its saved password is lost, as after a change of key.
    client.dbHelper.add(DBHelper::TABLE_USER, {{"passport", guest.guestPassport}, {"loginType", 1}});
    open<SceneAccount>();
    // The guest appears under the login_trial caption instead of its passport, whose first
    // characters are also its password.
    EXPECT_FALSE(showsPart(guest.guestPassport.substr(0, 10)));
    tap("login_trial");
    picture("WindowAccount-guest");
    tap("login_binding");
    EXPECT_FALSE(shows("backButton"));
    fillIn({kEmail, kPassword, kPassword});
    tap("login_bind_button");
    EXPECT_EQ(screenName(), "SceneSelectServer");
    EXPECT_EQ(model.loginUserId, std::to_string(guest.userId));
}

TEST_F(EntryJourney, ASocialSessionSignsIn) {
    LogWatcher log;
    openLoginScreen();
    // The space and the ampersand would break an unescaped form; they are expected as %20 and %26.
    const SocialEvent session{"session", "login", "to ken&"};
    screen<SceneInit>()->facebookListener(session);
    wait(kPause);
    acceptDialog("sys_network_reconnect");
    EXPECT_THAT(device.network().requests.back().url, testing::StartsWith("https://"));
    EXPECT_EQ(device.network().requests.back().form, "access_token=to%20ken%26");

    // One answer serves both calls: the sign-in reads data, and the server list reads servers. The
    // numeric uid 77 ends up as the text "77".
    answerWith({{"data", {{"uid", 77}, {"uname", "friend"}}},
                {"servers", Value::array({serverRecord("one", 950)})}});
    screen<SceneInit>()->facebookListener(session);
    wait(kPause);
    EXPECT_TRUE(shows("button_enter"));
    EXPECT_EQ(model.loginUserId, "77");
    EXPECT_THAT(rows(), ElementsAre(row("friend", client.settings.socialPassword, 3, 0)));
    // Looks for the token in its raw and its escaped form.
    EXPECT_FALSE(log.contains("to ken") || log.contains("to%20ken"));

    open<SceneInit>();
    screen<SceneInit>()->facebookListener(session);
    wait(kPause);
    EXPECT_EQ(rows().size(), 2U) << "each sign-in adds its row";

    // An answer without a uname is refused and leaves no row behind.
    answerWith({{"data", {{"uid", 78}}}});
    open<SceneInit>();
    screen<SceneInit>()->facebookListener(session);
    wait(kPause);
    acceptDialog("exception_0");
    EXPECT_EQ(rows().size(), 2U);
}

TEST(EntryOnOtherDisplays, TheEdgePicturesFillTheBands) {
    TestServer server;
    // One display is wider in shape than the other, so the bands fall at the sides on 1136 by 640
    // and at the top on 1024 by 768, each with its own picture.
    for (const platform::PixelSize size : {platform::PixelSize{1136, 640}, platform::PixelSize{1024, 768}}) {
        TestClient player(server, {.windowSize = size});
        player.launch();
        player.tap("startButton");
        EXPECT_TRUE(player.shows(size.height == 640 ? "image/android/left.png" : "image/ipad/bar_top.png"));
        player.tap("login_register");
        EXPECT_EQ(player.screenName(), "SceneRegister");
    }
}

}  // namespace
}  // namespace kingdoms
