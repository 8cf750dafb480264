/*
 * Drives the parts that stand in for a system's own widgets: text fields, web pages, the busy
 * indicator and alerts. The driver sends keys, touches and time, the platform's network answers
 * from a function that the test supplies, and the callbacks add what they hear to the fixture's
 * list, whose order is then compared. Steps within a test build on each other, since focus,
 * selection and clipboard carry over.
 */
#include "EngineFixture.h"

namespace kingdoms {
namespace {

using platform::Key;
using testing::ElementsAre;
using Native = EngineFixture;

TEST_F(Native, AFieldEditsThaiByWholeLettersAndPastes) {
    TextField* field = stage.addTextField(*root, {20, 20, 200, 30});
    driver.fill(0, "น้ำที่");
    // Backspace takes just the last mark of the final letter and leaves its vowel.
    driver.key(Key::Backspace);
    EXPECT_EQ(field->text(), "น้ำที");
    // Going left with a selection takes the consonant together with its vowel, so the cut below
    // moves both.
    driver.key(Key::Left, true);
    driver.key(Key::Cut);
    driver.key(Key::Home);
    driver.key(Key::Paste);
    // Text that is still being composed must not enter the field: no "draft" appears in the
    // result. Neither does the line break typed next.
    driver.send(platform::TextInput{"draft", true});
    driver.type("ก\n");
    EXPECT_EQ(field->text(), "ทีกน้ำ");

    field->setSecure(true);
    driver.key(Key::SelectAll);
    driver.key(Key::Copy);
    // Copying from a secure field leaves the clipboard alone, so it still holds the letters cut
    // earlier.
    EXPECT_EQ(platform.window().clipboard(), "ที");
    // One dot stands for each code point, marks included: the three written letters make six.
    EXPECT_TRUE(driver.shows("••••••"));

    field->setInputType(InputType::Number);
    // The text is still selected from before, so the digits replace it, and the "a" is dropped.
    driver.type("1a2");
    EXPECT_EQ(field->text(), "12");
}

TEST_F(Native, OneFieldEndsBeforeTheNextBeginsAndAllGoWithTheirOwner) {
    auto owner = std::make_unique<Owner>();
    for (const int i : {0, 1}) {
        stage.addTextField(*owner, {20, 20 + 40 * i, 200, 30})->onEdit([this, i](EditPhase phase) {
            heard.push_back(std::to_string(i) +
                            std::array{"began", "ended", "submitted"}.at(static_cast<int>(phase)));
        });
    }
    driver.tapAt({30, 30});
    driver.tapAt({30, 70});
    driver.key(Key::Enter);
    // Destroying the owner takes the focused field away without a last "1ended".
    owner.reset();
    driver.frame();
    EXPECT_THAT(heard, ElementsAre("0began", "0ended", "1began", "1submitted"));
    EXPECT_TRUE(driver.fields().empty());
    EXPECT_EQ(stage.keyboardFocus(), nullptr);
}

TEST_F(Native, ALocalPageOpensAtItsEndAndReportsItsLinks) {
    const std::string page =
        "<body link='#66FFFF' style='color:#fff'><b>ประกาศจากวังหลวง</b>"
        "<p>คลังอาวุธรับของใหม่เข้าร้านทุกเช้า ดาบ ทวน และเกราะชั้นดีมีจำนวนจำกัด ใครมาก่อนได้ก่อน</p>"
        "<p>ช่วงเทศกาลนี้ ตีบวกอุปกรณ์สำเร็จง่ายขึ้นเมื่อพลังเวทสูง อย่าลืมดูพลังเวทก่อนตีบวกทุกครั้ง</p>"
        "<p>ศึกชิงเหมืองเปิดทุกคืน เจ้าเมืองที่ถึงระดับ 21 และสังกัดแคว้นแล้วร่วมศึกได้</p>"
        "<p>พันธมิตรที่ยึดนครได้จะได้รับภาษีจากนครนั้นทุกชั่วโมง</p>"
        "<p>ขอให้ทุกท่านโชคดีในสนามรบ</p>";
    files::writeAtomically(stage.device().temporary / "page.html",
                           page + "<a href=\"javascript:act(3)\">ไปคลังอาวุธ</a>");
    stage.showWebView(*root, {.area = {40, 85, 400, 132},
                              .url = "page.html",
                              .baseFolder = stage.device().temporary,
                              .hasBackground = false,
                              .scrollToEnd = true,
                              .onUrl = [this](const UrlEvent& event) {
                                  heard.push_back(event.url);
                                  // The handler also hears the address of the page itself when it
                                  // opens, so that one must not close the view.
                                  if (event.url != "page.html") stage.closeWebView();
                                  return true;
                              }});
    driver.picture("WebView");
    // The view begins at 40 and is 400 wide, so no word may reach beyond 440.
    for (const auto& word : stage.webView()->words()) EXPECT_LE(word.bounds.right(), 440);

    driver.drag({100, 100}, {100, 200});
    EXPECT_FALSE(stage.webView()->isScrolledToEnd());
    // The drag moved the page away from its end, where the link stands, and the wheel brings it
    // back so that the link can be tapped.
    driver.send(platform::WheelInput{stage.toPixels().map(kContentCenter), -9});
    driver.tapWord("ไปคลังอาวุธ");
    // A script link of the form act(3) arrives as an address with its argument, and no script has
    // to run.
    EXPECT_THAT(heard, ElementsAre("page.html", "vantor:3"));
    EXPECT_EQ(stage.webView(), nullptr);
}

TEST_F(Native, ARemotePageFollowsWebLinksOnlyAndExplainsAFailure) {
    // One address has a page and the rest get a 404. The logo fails as well, yet the handler hears
    // of an error for the followed page alone.
    platform.network().answer = [](const platform::HttpRequest& request) -> platform::HttpResponse {
        if (request.url != "http://site.test/a/index") return {404};
        return {200,
                "<img src='file:///etc/passwd'><img src='logo.png'><p><a "
                "href='file:///etc/passwd'>secret</a> <a href='../gone'>next</a>"};
    };
    stage.showWebView(
        *root,
        {.area = kContentArea, .url = "http://site.test/a/index", .onUrl = [this](const UrlEvent& event) {
             if (event.errorCode) heard.push_back(event.url);
             return true;
         }});
    driver.wait(100);
    driver.tapWord("secret");
    driver.tapWord("next");

    std::vector<std::string> fetched;
    for (const auto& request : platform.network().requests) fetched.push_back(request.url);
    // Relative addresses resolve against the page's folder /a/, so "../gone" becomes /gone. The
    // file addresses of the picture and the link never reach the network.
    EXPECT_THAT(fetched, ElementsAre("http://site.test/a/index", "http://site.test/a/logo.png",
                                     "http://site.test/gone"));
    EXPECT_THAT(heard, ElementsAre("http://site.test/gone"));
    EXPECT_TRUE(driver.showsPart("เปิดหน้านี้ไม่ได้"));
}

TEST_F(Native, TheBusyIndicatorWaitsAMomentAndTakesNoTouches) {
    addProbe(root, "probe", kContentArea);
    stage.setBusy(true);
    // The indicator is still hidden after 200 ms and visible after 400, so a short wait does not
    // make it flash.
    driver.wait(200);
    EXPECT_FALSE(driver.shows("busyIndicator"));
    driver.wait(200);
    EXPECT_TRUE(driver.shows("busyIndicator"));
    driver.picture("BusyIndicator");
    driver.press(kContentCenter);
    EXPECT_EQ(heard.size(), 1U);
    stage.setBusy(false);
    EXPECT_FALSE(driver.shows("busyIndicator"));
}

TEST_F(Native, ABlockingCallTurnsTheIndicatorAndShortensNoLaterTimer) {
    // The block runs inside a timer, so the update that called it is still under way while the
    // clock jumps.
    root->after(0, [this] {
        stage.setBusy(true);
        root->after(1000, [this] { heard.emplace_back("earlier"); });
        platform.clock().advance(5000);
        // Plays the part of a network call that blocks: the indicator may appear meanwhile, but
        // the timer that is long overdue must not run.
        platform.network().waitHook();
        EXPECT_TRUE(driver.shows("busyIndicator"));
        EXPECT_TRUE(heard.empty());
        root->after(1000, [this] { heard.emplace_back("later"); });
    });
    stage.update();
    // "later" was set when the clock had already moved on 5000, and it still needs its full 1000
    // from then. At 900 just the overdue timer has run.
    driver.wait(900);
    EXPECT_THAT(heard, ElementsAre("earlier"));
    driver.wait(200);
    EXPECT_THAT(heard, ElementsAre("earlier", "later"));
}

TEST_F(Native, APageNestedBeyondReasonIsRefused) {
    // The second case hides each closing tag in a comment, so 3000 bold elements stay open inside
    // one another. Nested tables are refused at a far smaller depth, 30.
    for (const auto& [tag, times] :
         {std::pair{"<div>", 100'000}, {"<b><!--</b>-->", 3000}, {"<table><td>", 30}}) {
        std::string page;
        for (int i = 0; i < times; ++i) page += tag;
        platform.network().answer = [&](const auto& /*request*/) {
            return platform::HttpResponse{200, page + "deep"};
        };
        stage.showWebView(*root, {.area = kContentArea, .url = "http://site.test/"});
        driver.wait(100);
        EXPECT_TRUE(driver.showsPart("เปิดหน้านี้ไม่ได้")) << tag;
    }
}

TEST_F(Native, ASystemAlertIsModalAndReportsItsButton) {
    addProbe(root, "probe", kContentArea);
    int chosen = 0;
    stage.showSystemAlert(*root, "Notice", "ต้องการดำเนินการต่อหรือไม่", {"Confirm", "Cancel"},
                          [&](int button) { chosen = button; });
    // This point lies over the probe but outside the alert's buttons; the alert has to swallow the
    // touch.
    driver.tapAt({5, 5});
    driver.tap("Cancel");
    // Buttons count from 1, so the initial 0 means that none was reported.
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(driver.shows("Notice"));
}

}  // namespace
}  // namespace kingdoms
