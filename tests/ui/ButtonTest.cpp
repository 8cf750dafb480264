/*
 * Drives the library's buttons with simulated fingers and checks when a press counts as a click,
 * whether the touch passes on, and how tips, captions and cells follow. Most buttons come from
 * options(), whose release callback notes "click"; a test then reads what was heard, and takeHeard
 * also empties the list for the next step. Time advances only by the driver's waits, so the pause
 * after a click and the delay of a tip are crossed on purpose.
 */
#include "ui/UiFixture.h"
#include "ui/windows/ToolTip.h"

namespace kingdoms {
namespace {

// Where a button from options() stands: its group at (50, 50) plus its own (150, 100).
constexpr Point kSpot{200, 150};

class ButtonTest : public UiFixture {
protected:
    ButtonOptions options() {
        return {.parent = ui->addGroup(50, 50),
                .x = 150,
                .y = 100,
                .imgPath = "image/button/okButton.png",
                .default_ = "image/button/redButton_up.png",
                .tip = "a tip",
                .onRelease = note("click")};
    }

    // The closing wait outlasts the pause after a click, so the next slide is not ignored because
    // of this one.
    void slide(Point from, Point by) {
        driver.press(from);
        driver.moveTo(from + by);
        driver.release(from + by);
        driver.wait(200);
    }
};

TEST_F(ButtonTest, ImageAndNineSliceButtonsKeepAPressBelowEightUnitsFromTheTouchDownPoint) {
    const std::function<Button*()> kinds[] = {[&] { return libUI.newImageButton(options()); },
                                              [&] { return libUI.newButton(options()); }};
    for (const auto& make : kinds) {
        Button* button = make();
        // The limit holds for each axis by itself: 7 and -7 pass, though the straight distance is
        // about 9.9.
        slide({220, 150}, {7, -7});
        EXPECT_THAT(takeHeard(), ElementsAre("click"));
        slide({220, 150}, {8, 0});
        slide({220, 150}, {0, -8});
        // This move is shorter than 8 units but ends 4 units beyond the right edge, which loses
        // the press too.
        slide({button->contentBounds().right() - 2, 150}, {6, 0});
        EXPECT_THAT(takeHeard(), IsEmpty());
        button->removeSelf();
    }
}

TEST_F(ButtonTest, ASimpleButtonMeasuresTheMoveFromItsOwnPosition) {
    // Standing at (150, 100) of a group at (50, 50), it keeps a press only while the finger is within
    // 8 units of the content point (150, 100), which lies outside its face.
    Button* inGroup = libUI.newSimpleButton(options());
    // A tap has no move, so nothing is measured and it clicks. The slide after it ends at (201,
    // 150), 51 units from x = 150, and is lost. Hence one click from the two.
    driver.tapAt({220, 150});
    slide({200, 150}, {1, 0});
    EXPECT_THAT(takeHeard(), ElementsAre("click"));
    inGroup->removeSelf();

    ButtonOptions atOrigin = options();
    atOrigin.parent = ui;
    atOrigin.x = 200;
    atOrigin.y = 150;
    libUI.newSimpleButton(atOrigin);
    slide({200, 150}, {7, -7});
    EXPECT_THAT(takeHeard(), ElementsAre("click"));
    // The finger moves only 5 units but ends at x = 208, which is 8 from the button's position at
    // 200, so the press is lost.
    slide({203, 150}, {5, 0});
    slide({200, 150}, {0, 8});
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(ButtonTest, RestsAfterAClickAndSoundsOnlyWhenAskedTo) {
    libUI.newButton(options());
    // The second tap follows without any wait and falls into the pause, so only one click is
    // heard.
    for (int tap = 0; tap < 2; ++tap) {
        driver.press(kSpot);
        driver.release(kSpot);
    }
    EXPECT_THAT(takeHeard(), ElementsAre("click"));
    driver.wait(100);
    libUI.playSound = false;
    driver.tapAt(kSpot);
    EXPECT_THAT(takeHeard(), ElementsAre("click"));
    // Two clicks were heard but one sound: the ignored tap made none, and the last click came with
    // playSound off.
    EXPECT_THAT(platform.audio().sounds, ElementsAre("soundClick.wav"));
}

TEST_F(ButtonTest, TheCallbackDecidesWhetherTheTouchPassesOn) {
    addProbe();
    // Each callback is paired with whether the touch reaches the probe. A button without a
    // callback keeps the touch, as does one whose callback returns true; a callback that returns
    // nothing or false lets it pass.
    const std::pair<Callback<TouchEvent>, bool> cases[] = {{{}, false},
                                                           {Action(), false},
                                                           {[] {}, true},
                                                           {[](const TouchEvent&) {}, true},
                                                           {[] { return true; }, false},
                                                           {[](const TouchEvent&) { return false; }, true}};
    for (const auto& [callback, passes] : cases) {
        Button* button = libUI.newButton({.parent = ui, .x = kSpot.x, .y = kSpot.y, .onRelease = callback});
        driver.tapAt(kSpot);
        // None of the callbacks notes anything, so whatever was heard came from the probe.
        EXPECT_EQ(!takeHeard().empty(), passes);
        button->removeSelf();
    }
}

TEST_F(ButtonTest, OnEventReplacesTheOtherCallbacks) {
    // These options still carry the onRelease that notes "click", yet only the two events are
    // heard below.
    ButtonOptions record = options();
    record.id = 7;
    record.onEvent = [this](const ButtonEvent& event) {
        heard.push_back((event.phase == ButtonEvent::Kind::Press ? "press " : "release ") +
                        std::to_string(*event.id));
        return true;
    };
    libUI.newButton(record);
    driver.tapAt(kSpot);
    EXPECT_THAT(heard, ElementsAre("press 7", "release 7"));
}

TEST_F(ButtonTest, DisablingEndsThePressAndShowsTheDisabledCell) {
    ImageButton* button = libComponent.quickButton(options());
    EXPECT_EQ(button->currentFrame(), 3);
    driver.press(kSpot);
    EXPECT_EQ(button->currentFrame(), 9);
    button->setEnabled(false);
    // The press began while the button was enabled, but disabling ended it, so this release does
    // not click.
    driver.release(kSpot);
    driver.tapAt(kSpot);
    EXPECT_EQ(button->currentFrame(), 15);
    EXPECT_THAT(heard, IsEmpty());

    button->setEnabled(true);
    driver.tap("quickButton");
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(ButtonTest, ATipLastsOnlyWhileTheFingerRestsOnTheButton) {
    Button* button = libUI.newButton(options());
    // The flag tells whether a tip is showing 600 ms after the ending.
    const std::pair<Action, bool> endings[] = {
        {[&] { driver.release(kSpot); }, false},
        {[&] {
             driver.moveTo(kSpot + Point{8, 0});
         },
         false},
        // A cancelled touch leaves the tip's timer running and an open tip open.
        {[&] { driver.cancel(kSpot); }, true}};
    for (const auto& [end, stays] : endings) {
        // The two times lie on either side of the 500 ms after which a tip opens. After a cancel
        // at 400 ms the timer runs on, so the tip still appears during the later wait.
        for (const Millis held : {400, 600}) {
            driver.press(kSpot);
            driver.wait(held);
            EXPECT_EQ(driver.shows("a tip"), held > 500);
            end();
            driver.wait(600);
            EXPECT_EQ(driver.shows("a tip"), stays);
            // Closes a tip left open by the cancelled touch, so that the next round starts without
            // one.
            driver.tapAt(kSpot);
            driver.wait(200);
            EXPECT_FALSE(driver.shows("a tip"));
        }
    }

    driver.press(kSpot);
    driver.wait(600);
    button->removeSelf();
    EXPECT_EQ(libUI.openedTip(), nullptr);
}

TEST_F(ButtonTest, AnyPressThatEndsClosesTheOpenTip) {
    libUI.newButton(options());
    // This button has no tip of its own, so its press closes the first one without opening
    // another.
    libUI.newButton({.parent = ui, .x = 100, .y = 300});
    driver.press(kSpot, 0);
    driver.wait(600);
    EXPECT_TRUE(driver.shows("a tip"));
    driver.press({100, 300}, 1);
    driver.release({100, 300}, 1);
    EXPECT_FALSE(driver.shows("a tip"));
}

TEST_F(ButtonTest, ASecondTipOpensBesideTheFirstAndTakesTheSlot) {
    libUI.newButton(options());
    libUI.newButton({.parent = ui, .x = 435, .y = 300, .tip = "the other tip"});
    driver.press(kSpot, 0);
    // Pressed close to the bottom right corner, so the tip has to be held within the 480 by 320
    // area, as the last two checks show.
    driver.press({470, 310}, 1);
    driver.wait(600);
    EXPECT_THAT(driver.texts(), testing::UnorderedElementsAre("a tip", "the other tip"));
    EXPECT_EQ(libUI.openedTip()->tipText, "the other tip");
    const Rect tip = libUI.openedTip()->container->contentBounds();
    EXPECT_DOUBLE_EQ(tip.right(), 480);
    EXPECT_DOUBLE_EQ(tip.bottom(), 320);
}

TEST_F(ButtonTest, NoTipOpensOnceItsScreenIsHidden) {
    libUI.newButton(options());
    driver.press(kSpot);
    driver.wait(300);
    // As the scene manager hides a screen under a press: the touch is cancelled and the screen unseen.
    driver.cancel(kSpot);
    ui->setVisible(false);
    // With the 300 ms before it, this makes 700, well past the 500 at which the tip would have
    // opened.
    driver.wait(400);
    EXPECT_EQ(libUI.openedTip(), nullptr);
}

TEST_F(ButtonTest, AHandlerMayRemoveItsOwnScreen) {
    // The screen that holds the button goes away while the button's own release is still being
    // handled.
    libComponent.returnButton({.parent = ui, .onRelease = [this] { showBlankScreen(); }});
    driver.tapAt({435, 290});
    EXPECT_FALSE(driver.shows("returnButton"));
}

TEST_F(ButtonTest, ANewCaptionReplacesTheOldAndStaysCentred) {
    Button* button = libUI.newButton({.parent = ui, .x = 100, .y = 100, .text = "a", .offset = 4});
    button->setText("a longer one");
    EXPECT_THAT(driver.texts(), ElementsAre("a longer one"));
    EXPECT_NEAR(driver.centerOf("a longer one").x, 100, 0.01);
    // The offset of 4 moves the caption down from the button's centre at 100.
    EXPECT_NEAR(driver.centerOf("a longer one").y, 104, 0.01);
    button->setText({});
    EXPECT_THAT(driver.texts(), IsEmpty());
    EXPECT_EQ(button->text(), nullptr);
}

TEST_F(ButtonTest, ASheetKeepsTheGridItWasFirstCutWith) {
    libUI.getIconSprite({.parent = ui});
    // This asks for 8 rows, but the cell keeps the 20 by 20 size from the first call, which named
    // no grid.
    const Sprite* sprite = libUI.getIconSprite({.parent = ui, .rows = 8, .frame = 16});
    EXPECT_EQ(sprite->localBounds().size(), Size(20, 20));
}

}  // namespace
}  // namespace kingdoms
