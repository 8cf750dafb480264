/*
 * Opens the game's windows over a blank screen and checks how they are placed, which touches they
 * stop, and when their callbacks run. A window sits on the stage's window layer, apart from the
 * screen, and closing it takes a short fade; many tests therefore wait and then count what is left
 * on the layer. Callbacks bound to a screen depend on that screen still being there. `Panel` and
 * `Titled` are minimal windows for the behaviour of their base classes, and the remaining tests
 * open the real dialogs, tips, cards and pages.
 */
#include "ui/UiFixture.h"
#include "ui/windows/TitleWindow.h"
#include "ui/windows/ToolEquipTip.h"
#include "ui/windows/WindowConfirmWebView.h"
#include "ui/windows/WindowError.h"
#include "ui/windows/WindowSingleLineTip.h"
#include "ui/windows/WindowTip.h"

namespace kingdoms {
namespace {

constexpr const char* kPanel = "image/dialog/panelBg.png";
constexpr const char* kLongMessage =
    "คลังอาวุธของท่านเต็มแล้ว ต้องการใช้ 1000 ทองเพื่อขยายคลังและรับอาวุธที่หน่วยสอดแนมนำกลับมาหรือไม่?";
constexpr const char* kLongNotice =
    "คลังอาวุธของท่านเต็มแล้ว กรุณาขายหรือแยกอาวุธที่ไม่ใช้ก่อน แล้วจึงรับอาวุธที่หน่วยสอดแนมนำกลับมา";
constexpr const char* kLongError =
    "ขยายคลังอาวุธไม่สำเร็จ เพราะทองของท่านไม่พอ กรุณาหาทองจากภารกิจพิเศษหรือวงล้อนำโชค แล้วลองใหม่อีกครั้ง";

class Panel : public SimpleWindow {
public:
    Panel(Client& of, WindowOptions options, bool withInput = false)
        : SimpleWindow(of, std::move(options)), withInput_(withInput) {}

private:
    // Reads a member of this class, so it may run only once the constructor is through. The field
    // goes through `addTextInput` to make it the window's own, shown and hidden together with it.
    void init() override {
        if (withInput_) addTextInput(libUI.newTextInput({.parent = ui, .x = 100, .y = 100}));
    }

    bool withInput_;
};

/// A titled window with a notice and a button centred on its plate, whose middle is `okX` into `ui`.
template <class Base>
class Titled : public Base {
public:
    // `okX` is the button's place inside `ui`, which a window with another plate has to pass for
    // the button to be centred.
    Titled(Client& of, std::string text, double okX = 210) : Base(of, std::move(text)), okX_(okX) {}

private:
    // `this->` is needed for the inherited names, since the base depends on the template
    // parameter.
    void init() override {
        this->libUI.newLabel(
            {.parent = this->ui, .x = 20, .y = 50, .text = kLongNotice, .bounds = {0, 0, 300, 20}});
        this->libComponent.okButton(
            {.parent = this->ui, .x = okX_, .y = 130, .onRelease = [this] { this->close(); }});
    }

    double okX_;
};

class WindowTest : public UiFixture {
protected:
    int openWindows() const { return stage.windowLayer()->childCount(); }

    // The tables must hold a gear of this colour, as the result of the search is dereferenced
    // unchecked.
    const data::GearType& gearOfQuality(int color) const {
        return *std::ranges::find(client.tables.gearTypes, color, &data::GearType::color);
    }
};

// A touch on the panel does nothing; one outside starts the closing. The probe beneath hears
// neither, because the window is modal.
TEST_F(WindowTest, ATouchOutsideClosesOnceAndReachesNothing) {
    addProbe();
    auto* window = libUI.openWindow<Panel>(WindowOptions{.bg = kPanel});
    window->setCloseHandler(screen, note("closed"));
    // The timer belongs to the window and must die with it, though the test waits beyond the 400
    // ms.
    window->after(400, note("too late"));
    EXPECT_EQ(driver.centerOf(kPanel), kContentCenter);
    driver.press(kContentCenter);
    driver.release(kContentCenter);
    driver.press({10, 10});
    driver.release({10, 10});
    // The window is already closing, so this second call must not lead to a second "closed".
    window->close();
    // The handler waits for the fade and has not run yet.
    EXPECT_THAT(heard, IsEmpty());
    driver.wait(500);
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(openWindows(), 0);
}

TEST_F(WindowTest, AnOffsetWinsOverTheTouchAndANonModalWindowBlocksNothing) {
    addProbe();
    // Without an offset of its own the panel opens with its corner at the given point.
    libUI.newWindow<Panel>(WindowOptions{.bg = kPanel, .modal = false})->open(Point{30, 40});
    EXPECT_EQ(driver.find(kPanel)->contentBounds().topLeft(), Point(30, 40));
    driver.tapAt(kContentCenter);
    EXPECT_THAT(heard, ElementsAre("beneath"));
    libUI.newWindow<Panel>(WindowOptions{.bg = kPanel, .offset = Point{5, 6}})->open(Point{30, 40});
    EXPECT_EQ(driver.find(kPanel)->contentBounds().topLeft(), Point(5, 6));
}

// The alert lies over the question. Both survive the new screen and still block it, so the first
// tap on "under" is lost. Their own actions were bound to the old screen and stay silent.
TEST_F(WindowTest, ADialogOutlastsAChangeOfScreenButItsActionsDoNot) {
    libUI.newConfirm(screen, "question", note("ok"), note("cancel"));
    libUI.newAlert(screen, "notice", note("closed"));
    Screen* next = showBlankScreen();
    libUI.newButton({.parent = next->ui, .x = 50, .y = 20, .text = "under", .onRelease = note("under")});

    driver.tap("under");
    driver.tap("okButton");
    EXPECT_TRUE(driver.shows("question"));
    driver.tap("okButton");
    EXPECT_THAT(heard, IsEmpty());
    driver.tap("under");
    EXPECT_THAT(heard, ElementsAre("under"));
}

TEST_F(WindowTest, AConfirmAnswersOnce) {
    libUI.newConfirm(screen, kLongMessage, note("ok"), note("cancel"));
    driver.picture("WindowComfirm");
    const Point cancel = driver.centerOf("cancelButton");
    // Two fingers hold both buttons before either lets go. The first release decides, and the
    // second must not add "cancel" to the "ok".
    driver.press(driver.centerOf("okButton"), 0);
    driver.press(cancel, 1);
    driver.release(driver.centerOf("okButton"), 0);
    driver.release(cancel, 1);
    driver.wait(200);

    libUI.newConfirmText(screen, kLongMessage, note("ok"), note("cancel"));
    driver.picture("WindowComfirmText");
    driver.tap(screen->_("button_cancel"));
    // An empty text and an empty action are allowed: the button just closes the window.
    libUI.newConfirm(screen, "", {});
    driver.tap("okButton");
    EXPECT_THAT(heard, ElementsAre("ok", "cancel"));
    EXPECT_EQ(openWindows(), 0);
}

// The ok action still finds the buttons enabled, the cancel action finds them disabled. Code in an
// action that looks at the dialog depends on this difference.
TEST_F(WindowTest, OkActsBeforeTheButtonsAreDisabledAndCancelAfter) {
    const auto noteButtons = [this] {
        heard.push_back(driver.isEnabled("okButton") ? "enabled" : "disabled");
    };
    libUI.newConfirm(screen, "question", noteButtons, {});
    driver.tap("okButton");
    // Lets the first dialog fade out, so that the names below find the buttons of the second.
    driver.wait(200);
    libUI.newConfirm(screen, "question", {}, noteButtons);
    driver.tap("cancelButton");
    EXPECT_THAT(heard, ElementsAre("enabled", "disabled"));
}

TEST_F(WindowTest, AlertsReportTheirClosingAfterTheFade) {
    libUI.newAlert(screen, "กรุณากรอกอีเมลและรหัสผ่านให้ครบถ้วน",
                   [this] { heard.push_back(std::to_string(openWindows())); });
    driver.picture("WindowAlert");
    driver.tap("okButton");
    EXPECT_THAT(heard, ElementsAre("0"));

    client.navigator.openWindowError(kLongError);
    driver.picture("WindowError");
    EXPECT_NEAR(driver.centerOf(kLongError).y, 72 + 83, 0.01);
    driver.tap("okButton");
    EXPECT_EQ(openWindows(), 0);
}

// Native fields are drawn over everything on the stage, so an open window has to hide those
// beneath it.
TEST_F(WindowTest, NativeWidgetsGiveWayToAWindowUntilItStartsToFade) {
    libUI.newTextInput({.parent = ui, .root = screen});
    auto* lower = libUI.openWindow<Panel>(WindowOptions{.bg = kPanel}, true);
    ASSERT_EQ(driver.fields().size(), 1U);
    // The one field in sight is the window's own at x 100; the screen's has been hidden.
    EXPECT_EQ(driver.fields()[0]->x(), 100);

    libUI.newAlert("over both");
    EXPECT_THAT(driver.fields(), IsEmpty());
    // The screen's fields were hidden by the lower window, but the first window to close shows them.
    driver.tap("okButton");
    EXPECT_EQ(driver.fields().size(), 2U);
    lower->close();
    // The closing window keeps its own field until the fade is over, and only then does the count
    // drop to 1.
    EXPECT_EQ(driver.fields().size(), 2U);
    driver.wait(200);
    EXPECT_EQ(driver.fields().size(), 1U);

    // A window closed a second time leaves the fields to the window opened since.
    auto* first = libUI.openWindow<Panel>(WindowOptions{.bg = kPanel});
    first->close();
    libUI.newAlert("later");
    first->close();
    EXPECT_THAT(driver.fields(), IsEmpty());
}

TEST_F(WindowTest, ATitledWindowSizesItsBarAndClosesOnlyByItsButton) {
    libUI.openWindow<Titled<TitleWindow>>("คลังอาวุธเต็ม");
    // A touch outside leaves a titled window open, unlike the plain panel.
    driver.tapAt({5, 5});
    driver.picture("TitleWindow");
    EXPECT_EQ(driver.find("titlePlate")->contentBounds(), Rect(155, 30, 170, 32));
    driver.tap("okButton");
    EXPECT_EQ(openWindows(), 0);

    const std::string title = "คลังอาวุธเต็ม โปรดจัดที่ว่างก่อน";
    // The dialogs' plate is 360 wide, and `ui` stands 10 into it.
    libUI.openWindow<Titled<TitleWindowSmall>>(title, 170);
    // Gives the window time to finish opening before it is measured.
    driver.wait(250);
    driver.picture("TitleWindowSmall");
    // A long title widens the bar to its own width plus 60, where the short one above got 170.
    EXPECT_DOUBLE_EQ(driver.find("titlePlate")->width(),
                     stage.measureText(title, {.font = Font::Bold}).width + 60);
    driver.tap("okButton");

    // The title is centred across the whole bar, its box 8 below the bar's top.
    const std::string snug = "ข้อความถึงเจ้าเมือง";
    libUI.openWindow<Titled<TitleWindow>>(snug);
    driver.wait(250);
    const Rect bar = driver.find("titlePlate")->contentBounds();
    const Rect text = driver.find(snug)->contentBounds();
    EXPECT_EQ(bar.width, 170);
    EXPECT_NEAR(text.center().x, bar.center().x, 0.5);
    EXPECT_NEAR(text.width, stage.measureText(snug, {.size = 16, .font = Font::Bold}).width, 0.5);
    EXPECT_NEAR(text.y, bar.y + 8, 0.5);
}

TEST_F(WindowTest, TheScrollTipUnrollsAboutItsTextAndGoes) {
    libUI.popUpTip(kLongNotice);
    const auto bounds = [&](const char* picture) { return driver.find(picture)->contentBounds(); };
    // The strip and the caps part about y 160, where the text stands: the paper stays between its rollers
    // while it unrolls and when it is open.
    for (Millis step : {250, 450}) {
        // The two waits add up: the first look is at 250 ms while the paper unrolls, the second at
        // 700 ms when it is open.
        driver.wait(step);
        const Rect strip = bounds("image/components/popup/c.png");
        EXPECT_GE(strip.y, bounds("image/components/popup/t.png").y) << step;
        EXPECT_LE(strip.bottom(), bounds("image/components/popup/b.png").bottom()) << step;
    }
    driver.picture("WindowTip");
    const Rect strip = bounds("image/components/popup/c.png");
    const Rect text = driver.find(kLongNotice)->contentBounds();
    const Rect top = bounds("image/components/popup/t.png");
    EXPECT_EQ(strip.x, 80);
    EXPECT_NEAR(strip.y, top.bottom(), 0.01);
    EXPECT_NEAR(strip.bottom(), bounds("image/components/popup/b.png").y, 0.01);
    // The open strip leaves 10 above and 10 below the text, and its ends meet the two caps.
    EXPECT_NEAR(strip.height, text.height + 20, 0.01);
    EXPECT_NEAR(text.center().y, 160, 0.01);
    EXPECT_NEAR(text.center().x, 240, 0.01);
    // The union is no wider than the strip, so the text sticks out on neither side. It takes the
    // strip's place from x and the text's from y.
    EXPECT_EQ(Rect(strip.x, text.y, strip.width, text.height).united(text).width, strip.width);
    EXPECT_NEAR(top.center().y, 160 - strip.height / 2 - top.height / 2, 0.01);
    // Some 3100 ms after opening the tip is still there, and by 3500 ms it has gone by itself.
    driver.wait(2400);
    EXPECT_EQ(openWindows(), 1);
    driver.wait(400);
    EXPECT_EQ(openWindows(), 0);

    // A notice that the screen holds stays on one line, wider than the strip.
    const std::string wide = "คลังอาวุธเต็มแล้ว กรุณาขายอาวุธที่ไม่ใช้ก่อนรับอาวุธใหม่";
    // Guards the check below: a text that fitted the strip would stay on one line anyway.
    ASSERT_GT(stage.measureText(wide, {}).width, 288);
    libUI.popUpTip(wide);
    driver.wait(700);
    EXPECT_LT(driver.find(wide)->contentBounds().height, 25);
    driver.tapAt({5, 5});

    libUI.popUpTip("cut short");
    driver.wait(400);
    // A touch ends the tip long before its own time would.
    driver.press(kContentCenter);
    driver.waitUntil([&] { return driver.shows("cut short") || openWindows() == 0; }, 200);
    EXPECT_EQ(openWindows(), 0);
}

TEST_F(WindowTest, AOneLineTipRisesOverItsParentAndGoesWithIt) {
    addProbe();
    Group* marker = ui->addGroup(200, 100);
    const SingleLineTipOptions options{
        .parent = marker, .offset = {40, 60}, .message = "ปลุกขวัญสำเร็จ พลังโจมตี +10%"};
    Weak<WindowSingleLineTip> tip = libUI.openWindow<WindowSingleLineTip>(options);
    driver.wait(450);
    driver.picture("WindowSingleLineTip");
    // The parent at (200, 100) and the offset put the anchor at (240, 160). Once risen, the box of
    // 200 by 28 is centred on 240 and ends at 160, so it begins at (140, 132).
    EXPECT_EQ(tip->container->contentBounds(), Rect(140, 132, 200, 28));
    // The line stands as its box puts it, in its own colour with nothing behind it, whatever the colour.
    EXPECT_NEAR(driver.find(options.message)->contentBounds().y, 132 + 4, 0.5);
    const auto* red = libUI.openWindow<WindowSingleLineTip>(
        SingleLineTipOptions{.message = "ปลุกขวัญไม่สำเร็จ", .textColor = LibUI::redColor});
    EXPECT_EQ(red->ui->childCount(), 1);
    // The tip blocks nothing: a tap right on its text reaches the probe.
    driver.tap(options.message);
    EXPECT_THAT(heard, ElementsAre("beneath"));
    driver.wait(800);
    EXPECT_FALSE(tip);

    tip = libUI.openWindow<WindowSingleLineTip>(options);
    // Taking the parent away removes the tip at once, without a fade.
    marker->removeSelf();
    EXPECT_FALSE(tip);
}

TEST_F(WindowTest, AGearCardShowsItsQualityAndClosesAtATouch) {
    libUI.openWindow<ToolEquipTip>(gearOfQuality(1));
    // The lowest quality has no coloured frame, so no such picture may be on the stage.
    EXPECT_THAT(driver.describe(), testing::Not(testing::HasSubstr("commods/color")));
    driver.tap("ToolEquipTip");

    const data::GearType& gear = gearOfQuality(5);
    libUI.newWindow<ToolEquipTip>(gear)->open(screen, note("closed"));
    driver.picture("ToolEquipTip");
    EXPECT_TRUE(driver.shows(gear.icon()) && driver.shows("image/icon/commods/color5.png"));
    EXPECT_NEAR(driver.find(gear.icon())->contentBounds().width, 0.86 * 96, 0.01);
    EXPECT_EQ(driver.find("image/icon/commods/color5.png")->contentBounds().size(), Size(82, 82));
    EXPECT_TRUE(driver.showsPart("+" + std::to_string(gear.effectValue) + " " + gear.equipBaseAttribute));
    driver.tapAt({240, 20});
    driver.tap(gear.name);
    // Two touches in a row, one report.
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(openWindows(), 0);

    // The name wraps at 100 units, the other lines at 300.
    const std::string longName = "ดาบมังกรเพลิงแห่งขุนเขาทมิฬผู้พิชิต";
    // A card can also be opened from a record in place of a table row, which allows a name that no
    // table holds.
    libUI.openWindow<ToolEquipTip>(Value{{"id", gear.id},
                                         {"name", longName},
                                         {"type", gear.type},
                                         {"color", gear.color},
                                         {"effectValue", gear.effectValue},
                                         {"needLevel", gear.needLevel},
                                         {"equipIcon", gear.equipIcon}});
    const Rect name = driver.find(longName)->contentBounds();
    EXPECT_LE(name.width, 100);
    EXPECT_GT(name.height, 30);
}

// Each case spoils one field of a good record. A colour becomes part of a picture's name, as in
// `color5.png`, so fractions, unknown numbers and pieces of a path are turned down. The window
// then reports itself closed at once, so a caller that waits for it can go on.
TEST_F(WindowTest, AForgedGearRecordShowsNoCard) {
    const Value::Field forgeries[] = {
        {"id", 999'999},    {"color", 7},       {"color", "2/../x"},     {"color", 2.5},
        {"equipIcon", 2.5}, {"type", 9},        {"equipIcon", "../x"},   {"equipIcon", -7},
        {"needLevel", {}},  {"equipIcon", 900}, {"effectValue", "many"}, {"equipIcon", 2147483647}};
    const data::GearType& gear = gearOfQuality(2);
    const Value sound{{"id", std::to_string(gear.id)},
                      {"type", "1"},
                      {"color", "2"},
                      {"effectValue", "5"},
                      {"needLevel", "1"},
                      {"equipIcon", gear.equipIcon}};
    for (const auto& [key, value] : forgeries) {
        // `set` would write into the shared record, so each case works on its own clone.
        const Value record = sound.clone();
        record.set(key, value);
        libUI.newWindow<ToolEquipTip>(record)->open(screen, note("closed"));
        EXPECT_THAT(takeHeard(), ElementsAre("closed")) << record;
        EXPECT_EQ(openWindows(), 0);
    }
    // The untouched record does open, so it was the spoiled field that stopped the others.
    libUI.openWindow<ToolEquipTip>(sound);
    EXPECT_TRUE(driver.shows("ToolEquipTip"));

    // The two figures are read as numbers, fractions and all.
    const Value fractions = sound.clone();
    // A fraction is refused in a colour or an icon but is fine in these two.
    fractions.set("effectValue", "12.5");
    fractions.set("needLevel", 2.5);
    libUI.openWindow<ToolEquipTip>(fractions);
    EXPECT_TRUE(driver.showsPart("+12.5 "));
}

TEST_F(WindowTest, APageMayCloseItselfButTheFrameWaitsForItsButton) {
    // The answer has to be in place before `popweb` asks for the page.
    platform.network().answer = [](const platform::HttpRequest&) {
        return platform::HttpResponse{.status = 200,
                                      .body =
                                          "<body style='color:#f2e2ad'><h2>ข่าวสาร</h2>"
                                          "<p>ศึกชิงเหมืองสามแคว้นเปิดทุกวัน ดูเวลาเปิดศึกครั้งถัดไปได้ที่หน้ากิจกรรม</p>"
                                          "<p>ทำภารกิจพิเศษและหมุนวงล้อนำโชคทุกวันเพื่อรับทองและสมบัติหายาก</p>"
                                          "<p>เมื่อค่ายทหารขึ้นระดับใหม่ จะมีขุนพลฝีมือดีมาสมัครให้เลือกมากขึ้น</p>"
                                          "<p>พันธมิตรที่ยึดนครได้จะได้รับภาษีจากนครนั้นทุกชั่วโมง</p>"
                                          "<p>เจ้าเมืองที่ถึงระดับ 21 และสังกัดแคว้นแล้วร่วมศึกชิงเหมืองได้</p>"
                                          "<p><a href='vantor:close'>กลับสู่เกม</a></p>"};
    };
    libComponent.popweb(screen, "http://kingdoms.example/news", note("closed"));
    driver.wait(100);
    driver.picture("WebPopUp");

    // The page is a native view like the text fields, so it too has to make way for the alert. It
    // is back after OK, as the tap on its link shows.
    libUI.newAlert("ส่งจดหมายเรียบร้อยแล้ว");
    EXPECT_FALSE(stage.webView()->isVisible());
    driver.tap("okButton");

    driver.tapWord("กลับสู่เกม");
    // The link in the page removes only the page. The frame stays, and "closed" is not heard until
    // its button is tapped.
    EXPECT_EQ(stage.webView(), nullptr);
    EXPECT_THAT(heard, IsEmpty());
    driver.tap("closeWebButton");
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(openWindows(), 0);
}

TEST_F(WindowTest, TheTermsCloseTheirPageBeforeTheyAnswer) {
    auto* terms = libUI.openWindow<WindowConfirmWebView>();
    // Looks for the web view at the moment of the answer: finding one would mean that the action
    // ran too early.
    terms->setActions(screen, [this] { heard.emplace_back(stage.webView() ? "page open" : "accepted"); });
    driver.wait(100);
    driver.picture("WindowConfirmWebView");
    EXPECT_TRUE(driver.showsPart("ข้อตกลง"));
    driver.tap(screen->_("button_ok2"));
    EXPECT_THAT(heard, ElementsAre("accepted"));
}

TEST_F(WindowTest, SystemAlertsAndPopUpsBlockTheScreen) {
    addProbe();
    // The one action belongs to "Confirm". In the first round "Cancel" is tapped, and it must
    // close the alert without running it.
    for (const char* button : {"Cancel", "Confirm"}) {
        libUI.newSystemComfirm(screen, "sure?", note(button));
        driver.tap(button);
    }
    libUI.newSystemComfirm(screen, "ต้องการออกจากเกมหรือไม่", {});
    driver.picture("SystemAlert");
    driver.tap("Cancel");
    libUI.newSystemAlert("message");
    driver.tap("Confirm");
    // The pop-up's layer has a first child that covers the whole content and keeps the tap from
    // the probe; the block comes second, at the place asked for.
    const Group* layer = libUI.popUp(block({50, 50}), 20, 30);
    driver.tapAt(kContentCenter);
    EXPECT_THAT(heard, ElementsAre("Confirm"));
    EXPECT_EQ(layer->child(0)->contentBounds(), kContentArea);
    EXPECT_EQ(layer->child(1)->position(), Point(20, 30));
}

}  // namespace
}  // namespace kingdoms
