#include "base/files.h"
#include "scenes/social/chat/SceneChat.h"
#include "standin/alliances.h"
#include "support/HeroesJourney.h"
#include "ui/ChatLink.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::Player;
using testing::HasSubstr;

constexpr const char* kCard = "image/gear/pic.png";

void openChat(TestClient& game) {
    game.tap("chatButton");
    game.settle();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(game.screenName(), "SceneChat");
}

/// Waits out the server's pause between lines first.
void say(TestClient& game, std::string_view text) {
    game.skip(2000);
    game.fill(0, text);
    game.tap("button_sent");
    game.settle();
}

class ChatJourney : public HeroesJourney {
protected:
    // A page not yet written reads as empty text, so a comparison fails instead of crashing.
    std::string pageFile() { return files::read(stage().device().temporary / "chat.html").value_or(""); }
    bool showsPage() { return stage().webView() && stage().webView()->isShown(); }

    // Puts in a line as if another player had spoken, which needs no pause between lines. The
    // short wait lets the page take it up.
    void hear(const std::string& message) {
        push(S_CHAT, {{"type", 2}, {"name", "Ann"}, {"msg", message}});
        wait(200);
    }
    std::string gearLink() {
        const data::GearType& gear = *tables.gearTypes.find(1044);
        return ChatLink::gear(gear, *tables.gearColorTypes.find(gear.color), gear.type, 50);
    }
};

TEST_F(ChatJourney, SpeaksOnThreeChannelsInThreeColours) {
    Player& player = createPlayer({.character = {.name = "ขุนอรุณ", .level = 40, .countryId = 3}});
    // Set before logIn, so the client knows its alliance from the start. The country is 3 as well,
    // hence the leading 3 in both channel numbers, 305 and 307.
    player.user.allianceId = 3;
    logIn();
    openChat(*this);
    tap("button_sent");
    expectNoRequest(C_CHAT);

    fill(0, "สวัสดี");
    // Typing lifts the whole screen by 176: the field goes from 271 to 95 and the page from 85 to
    // -91. A line arriving meanwhile must not put the page back at 85.
    EXPECT_EQ(libScene.newInterface()->ui->y(), -176);
    EXPECT_EQ(fields().at(0)->y(), 95);
    hear("while typing");
    EXPECT_EQ(stage().webView()->contentBounds().y, 85 - 176);
    key(platform::Key::Enter);
    EXPECT_EQ(fields().at(0)->y(), 271);
    EXPECT_EQ(stage().webView()->contentBounds().y, 85);
    tap("button_sent");
    EXPECT_EQ(fields().at(0)->text(), "");

    tap("button_kingdom");
    say(*this, "two");
    tap("button_alliance");
    say(*this, "three");
    EXPECT_EQ(allSent(C_CHAT), (std::vector{Value::array({"2", "สวัสดี"}), Value::array({"305", "two"}),
                                            Value::array({"307", "three"})}));
    EXPECT_THAT(pageFile(),
                HasSubstr("<font color='#00FFFC'>" + _("chat_channel_world") + "ขุนอรุณ : สวัสดี<br>"));
    EXPECT_THAT(pageFile(),
                HasSubstr("<font color='#FF9C00'>" + _("chat_channel_kingdom") + "ขุนอรุณ : two<br>"));
    EXPECT_THAT(pageFile(),
                HasSubstr("<font color='#FFFA00'>" + _("chat_channel_alliance") + "ขุนอรุณ : three<br>"));
    EXPECT_TRUE(showsPart("three"));

    tap("returnButton");
    settle();
    EXPECT_EQ(screenName(), "SceneMain");
    // The view is not part of the scene, so leaving the chat has to remove it too.
    EXPECT_FALSE(stage().webView());
}

TEST_F(ChatJourney, WithoutKingdomOrAllianceOnlyTheWorldIsOpen) {
    startInCity(5);
    openChat(*this);
    tap("button_kingdom");
    tap("button_alliance");
    // The two taps changed nothing, so the line still goes to channel 2, the world.
    say(*this, "hello");
    EXPECT_EQ(lastSent(C_CHAT), Value::array({"2", "hello"}));

    // Sent without the pause that say keeps. The complaint becomes a line of the chat, and the
    // client must not stay busy waiting for a reply.
    fields().at(0)->setText("again");
    tap("button_sent");
    EXPECT_EQ(model.chats.back().text, _("chat_error_frequency"));
    EXPECT_FALSE(stage().isBusy());
}

TEST_F(ChatJourney, SharesAGearAndOpensItsCard) {
    Player& player = startInCity(31);
    player.gear.clear();
    give(player, 1044);
    openGear();
    tap("gearCell");
    tap("view_gear");
    tap("button_kingdom");
    // The shared link goes out after a delay, and to the world even though the kingdom was chosen
    // in between.
    expectNoRequest(C_CHAT);
    wait(2500);
    ASSERT_EQ(allSent(C_CHAT).size(), 1U);
    EXPECT_EQ(lastSent(C_CHAT).at(0), Value("2"));

    const std::string name = tables.gearTypes.find(1044)->name;
    tapWord(name);
    EXPECT_TRUE(shows(kCard) && shows(name));
    EXPECT_NEAR(find(kCard)->contentBounds().center().x, kContentWidth / 2, 0.5) << "the card stands centred";
    hear("meanwhile");
    // A line heard while the card is open must not bring the page or the field back over it.
    EXPECT_TRUE(!showsPage() && fields().empty());
    tap(kCard);
    EXPECT_TRUE(!shows(kCard) && showsPart("meanwhile") && fields().size() == 1);
    EXPECT_EQ(client.state<ChatLinks>().eventData.size(), 2U) << "one for each page that held the link";

    tapWord(name);
    tap("returnButton");
    settle();
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_FALSE(shows(kCard) || stage().webView());
}

TEST_F(ChatJourney, ALinkGoesOutAlthoughThePlayerHasLeft) {
    startInCity(5);
    // Opens the chat with a link to share and leaves before the delay is over; sending must not
    // depend on the screen still being there.
    libScene.changeInterface(libScene.newInterface(), navigator.sceneChat(gearLink()));
    tap("returnButton");
    expectNoRequest(C_CHAT);
    wait(1000);
    EXPECT_EQ(allSent(C_CHAT), std::vector{Value::array({"2", gearLink()})});
}

TEST_F(ChatJourney, ForgedLinksLeadNowhere) {
    startInCity(5);
    openChat(*this);
    const Value card{{"id", 1044},     {"color", 1},       {"type", 1},
                     {"needLevel", 1}, {"effectValue", 1}, {"equipIcon", 1}};
    for (const auto& [field, value] :
         Value{{"id", 7}, {"color", 9}, {"type", 77}, {"equipIcon", "../x"}}.fields()) {
        // Cloned so that each round spoils one field of an otherwise valid card; without it the
        // changes would add up. The field's name is also the link's text, which lets tapWord find
        // the right line.
        const Value forged = card.clone();
        forged.set(field, value);
        hear(ChatLink::write("gear", forged, field));
        tapWord(field);
        EXPECT_TRUE(!shows(kCard) && showsPage() && fields().size() == 1) << field;
    }
    hear(ChatLink::write("batt", Value::array({1}), "list"));
    tapWord("list");
    expectNoRequest(C_BATTLE_GET_REPORT);

    // These ids have a valid form but no report behind them, so the refusal comes as a dialog. The
    // page hides behind it and returns afterwards.
    for (const char* unknownId : {"B-9-9", "T-9-9"}) {
        hear(ChatLink::write("batt", unknownId, "unknown"));
        tapWord("unknown");
        EXPECT_TRUE(shows("WindowError") && !showsPage());
        tapOk();
        EXPECT_EQ(screenName(), "SceneChat");
        EXPECT_TRUE(showsPage() && fields().size() == 1);
    }
}

TEST_F(ChatJourney, ThePageStaysBehindADialog) {
    startInCity(5);
    openChat(*this);
    push(S_USER_NOTICE, {{"ret", 1}, {"content", "refused"}});
    hear("meanwhile");
    EXPECT_TRUE(shows("WindowError") && !showsPage());
    tapOk();
    EXPECT_TRUE(showsPart("meanwhile"));
    EXPECT_FALSE(findAnywhere("refused"));
}

TEST_F(ChatJourney, ANoticeScrollsOncePerPeriodAndOpensItsLink) {
    startInCity(5);
    openChat(*this);
    // Pushes a notice, waits until it is there and returns how long one pass takes: 420 plus the
    // text's width, at 20 ms per unit. A width of 80 gives 500 * 20 = 10,000 ms.
    const auto notice = [this](const std::string& content, const std::string& shown) -> Millis {
        push(S_USER_NOTICE, {{"content", content}});
        waitUntil([&] { return findAnywhere(shown) != nullptr; });
        return static_cast<Millis>((420 + findAnywhere(shown)->width()) * 20);
    };

    Millis period = notice("<b>plain</b>\r\n notice", "<b>plain</b> notice");
    skip(period, 100);
    EXPECT_FALSE(shows("notice"));
    for (int pass = 1; pass <= 3; ++pass) {
        // Each check falls in the middle of a pass. The third pass is not finished, so the notice
        // is still there to be tapped.
        skip(period / 2, 100);
        EXPECT_TRUE(shows("<b>plain</b> notice")) << pass;
        if (pass < 3) skip(period / 2, 100);
    }
    tap("notice");
    EXPECT_THAT(device.device().openedUrls, testing::IsEmpty());

    period = notice(R"(see <a href="http://example.com/a?b">the news</a>)", "see the news");
    push(S_USER_NOTICE, {{"content", R"(<a href="http://example.com/empty"></a>)"}});
    skip(period / 2, 100);
    EXPECT_FALSE(shows("notice"));
    skip(period, 100);
    const auto* label = dynamic_cast<Text*>(find("see the news"));
    ASSERT_TRUE(label);
    // Taken once, because the text keeps moving and press and release must hit the same place.
    const Point point = centerOf("notice");
    press(point);
    EXPECT_EQ(label->style().color, (Color{0, 255, 0}));
    release(point);
    EXPECT_EQ(label->style().color, (Color{255, 192, 0}));
    EXPECT_THAT(device.device().openedUrls, testing::ElementsAre("http://example.com/a?b"));
}

TEST_F(ChatJourney, TwoClientsTalkAndHostileTextIsInert) {
    startInCity({.character = {.name = "ขุนอรุณ", .level = 40, .countryId = 1}});
    TestClient other(testServer());
    other.startInCity(
        {.passport = "other@example.com", .character = {.name = "ศรเพชร", .level = 40, .countryId = 2}});
    openChat(*this);
    openChat(other);
    say(other, "greetings");
    other.tap("button_kingdom");
    // The two players belong to different countries, so this line must reach only its speaker.
    say(other, "secret");
    say(*this, "welcome");
    EXPECT_TRUE(showsPart("greetings") && other.showsPart("welcome") && other.showsPart("secret"));
    EXPECT_FALSE(showsPart("secret"));

    other.tap("button_world");
    // Read as markup, these would run, load a picture, swallow the rest of the page or hide it.
    // Each must appear letter by letter instead.
    for (const char* text : {"<script>act(1)</script>", "<img/src='http://example.com/x.png'>", "<!--",
                             "<style>body{display:none}</style>"}) {
        say(other, text);
        EXPECT_TRUE(showsPart(text)) << describe();
    }
    say(other, gearLink() + ChatLink::write("batt", "B-1", " second ") +
                   R"(<a href="http://example.com"> third </a>)");
    // Counted before the taps, so that any download caused by the links or by the lines after them
    // would show.
    const std::size_t fetched = device.network().requests.size();
    tapWord("second");
    tapWord("third");
    EXPECT_TRUE(screenName() == "SceneChat" && showsPage());
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end. The bytes before it are not valid UTF-8, yet "end" must still appear.
    push(S_CHAT, {{"type", 2}, {"name", "<h1>"}, {"msg", std::string("\xff\xe0\xb8\0end", 7)}});
    say(other, "last");
    EXPECT_TRUE(showsPart("<h1>") && showsPart("end") && showsPart("last"));
    EXPECT_EQ(device.network().requests.size(), fetched);
    EXPECT_THAT(device.device().openedUrls, testing::IsEmpty());
    picture("SceneChat-hostile");
}

class CrowdJourney : public Journey {
protected:
    CrowdJourney() : Journey({.liveCrowd = true}) {}
};

TEST_F(CrowdJourney, TheCrowdTalksSharesAndAnnounces) {
    Player& player = createPlayer({.character = {.level = 40}});
    // Joined before logIn, so that the alliance channel is open from the start.
    standin::joinAlliance(player, world().state<standin::Alliances>().byId.begin()->second);
    logIn();
    openChat(*this);
    skip(4000);
    for (const char* channel : {"world", "kingdom", "alliance", "systen"})
        EXPECT_TRUE(showsPart(_(std::string("chat_channel_") + channel))) << channel;
    say(*this, "สวัสดีทุกท่าน ข้าเพิ่งมาใหม่ ขอฝากตัวด้วย");
    tap("button_alliance");
    skip(2000);
    fill(0, "คืนนี้ข้าไปด้วย");
    picture("SceneChat-typing");
    key(platform::Key::Enter);
    tap("button_sent");
    ASSERT_TRUE(waitFor("notice", 40'000));
    wait(5000);
    picture("SceneChat");

    stage().webView()->scrollBy(-1000);
    // Reads the gear's name from the first link the page remembered, since the crowd decides which
    // gear it shares. The scroll up brings older lines within reach of the tap and is repeated
    // once the card is closed.
    const Value gear = Value::parse(client.state<ChatLinks>().eventData.at(0)).value()["data"];
    tapWord(gear["name"].asText());
    picture("SceneChat-card");
    tap(kCard);
    stage().webView()->scrollBy(-1000);
    tapWord("vs");
    EXPECT_TRUE(waitFor("battlefieldButton4"));
}

}  // namespace
}  // namespace kingdoms
