/*
 * Builds widgets through `LibUI` and `LibComponent` on a blank screen without a server, drives
 * them with touches, keys and passing time, and reads back their bounds, frames and texts.
 * Callbacks append words to the fixture's `heard`, and comparing that list checks which of them
 * ran, how often and in what order. The tests share nothing, since googletest builds a new fixture
 * for each.
 */
#include "ui/UiFixture.h"

namespace kingdoms {
namespace {

using WidgetTest = UiFixture;

// A line that fits starts 10 inside its bounds plus its share of the spare room. From x 10 with 40
// to spare that gives 20 on the left, 10 + 10 + 20 = 40 in the centre and 60 on the right. One
// unit too little makes the text wrap and start at 10 itself.
TEST_F(WidgetTest, ALabelAlignsOneLineAndWrapsAWiderText) {
    const std::string text = "one two three";
    const double width = stage.measureText(text, {}).width;
    const struct {
        Align align;
        double room;
        double left;
    } cases[] = {{Align::Left, 40, 20},
                 {Align::Center, 40, 40},
                 {Align::Right, 40, 60},
                 {Align::Right, 0, 20},
                 {Align::Right, -1, 10}};
    for (const auto& [align, room, left] : cases) {
        const Label* label = libUI.newLabel(
            {.parent = ui, .text = text, .align = align, .bounds = {10, 5, width + room, 20}, .offset = 2});
        EXPECT_NEAR(label->contentBounds().x, left, 0.01);
        // The offset of 2 moves the text down from 5, whatever the alignment.
        EXPECT_EQ(label->contentBounds().y, 7);
        EXPECT_EQ(label->height() > 30, room < 0);
    }
}

TEST_F(WidgetTest, AnUnderlineFollowsEachNewTextAndItsColourWhileTheShadowStaysOpaque) {
    Label* label = libUI.newLabel({.parent = ui,
                                   .text = "ab",
                                   .shadowColor = kBlack.withAlpha(100),
                                   .bounds = {10, 0, 200, 20},
                                   .underLine = true});
    label->setText("a longer text");
    ASSERT_EQ(label->childCount(), 2);
    const auto* text = static_cast<const Text*>(label->child(0));
    // Fetched anew at each use, so that the test holds whether the label keeps its line or
    // replaces it.
    const auto underline = [label] { return static_cast<const Shape*>(label->child(1)); };
    EXPECT_NEAR(underline()->contentBounds().x, text->contentBounds().x, 0.01);
    EXPECT_NEAR(underline()->width(), text->width(), 0.01);
    // The shadow was asked for with an alpha of 100 and is drawn in full black.
    EXPECT_EQ(text->style().shadow, kBlack);
    label->setTextColor({255, 0, 255});
    EXPECT_EQ(underline()->style().fill, (Color{255, 0, 255}));
    label->setUnderLine(false);
    EXPECT_EQ(label->childCount(), 1);
}

TEST_F(WidgetTest, BoundWidgetsFollowTheScreensValues) {
    Label* label = libUI.newLabel({.parent = ui, .text = "old", .root = screen, .bindName = "gold"});
    libComponent.timerLabel({.parent = ui, .root = screen, .bindName = "wait"});
    // An empty text leaves the old one standing, as the next check shows.
    label->setText({});
    EXPECT_THAT(driver.texts(), ElementsAre("old", "00:00:00"));
    // Both widgets take their value by name. The timer turns the text "61" into 0:01:01, and
    // before any value it reads 00:00:00 with two digits for the hours.
    screen->setValue({{"gold", 12}, {"wait", "61"}});
    EXPECT_THAT(driver.texts(), ElementsAre("12", "0:01:01"));

    label->removeSelf();
    driver.frame();
    // The label has gone but its name is still set: the screen must not reach for the removed
    // widget.
    screen->setValue({{"gold", 13}});
}

TEST_F(WidgetTest, ALinkDarkensFiresInsideAndLetsTheTouchThrough) {
    // The probe is added before the link and so lies under it.
    addProbe();
    const Label* link = libUI.newLabel({.parent = ui,
                                        .y = 100,
                                        .text = "a long link",
                                        .textColor = {250, 150, 50},
                                        .linkHandler = note("link")});
    const Point spot = driver.centerOf("a long link");
    driver.press(spot);
    // Each channel drops by 100 and stops at zero, so the blue goes from 50 to 0.
    EXPECT_EQ(link->textColor(), (Color{150, 50, 0}));
    // The move ends the pressed look, and the release that follows does not fire the link. This
    // gesture leaves only "beneath" in the list; the tap after it adds "link" and then "beneath".
    driver.moveTo(spot + Point{8, 0});
    EXPECT_EQ(link->textColor(), (Color{250, 150, 50}));
    driver.release(spot);
    driver.tapAt(spot);
    EXPECT_THAT(heard, ElementsAre("beneath", "link", "beneath"));
}

TEST_F(WidgetTest, ANineSliceStretchesOnlyItsMiddle) {
    const NineSlice* panel =
        libComponent.contentBgContainer({.parent = ui, .x = 150, .y = 100, .width = 200, .height = 100});
    // The position names the centre: 150 less half of 200 gives a left edge of 50.
    EXPECT_EQ(panel->contentBounds(), Rect(50, 50, 200, 100));
    EXPECT_EQ(panel->child(0)->boundsInParent(), Rect(0, 0, 9, 9));
    // The slices are numbered row by row, so 4 is the middle. Borders of 9 on each side leave it
    // 200 - 18 = 182 by 100 - 18 = 82.
    EXPECT_EQ(panel->child(4)->boundsInParent(), Rect(9, 9, 182, 82));
    EXPECT_EQ(panel->child(8)->boundsInParent(), Rect(191, 91, 9, 9));
    // A width of 10 is raised to 30, and the height that was not given comes out as 30 too.
    EXPECT_EQ(libComponent.darGreenBorderContainer({.width = 10})->localBounds(), Rect(0, 0, 30, 30));

    // Shorter than its borders, it shrinks them rather than folding over.
    const NineSlice* tiny = libUI.newImage({.parent = ui,
                                            .width = 10,
                                            .height = 10,
                                            .imgPath = "image/components/contentBg.png",
                                            .cuts = {9, 10, 9, 10}});
    // Borders meant to be 9 and 10 share the 10 units as 5 and 5. That leaves nothing for the
    // middle row and column, so only the four corners are made.
    EXPECT_EQ(tiny->childCount(), 4);
    EXPECT_EQ(tiny->child(3)->boundsInParent(), Rect(5, 5, 5, 5));
}

TEST_F(WidgetTest, ARadioGroupHoldsOneChoice) {
    std::vector<RadioButton*> radios;
    // The group is heard at the chosen radio, while the radios after it still stand as they were.
    const auto group = libUI.newRadioGroup([&](const RadioGroup& target) {
        // Reads `radios[2]`, which is filled only after the group is made. That holds because no
        // radio is chosen before the loop has ended.
        heard.push_back(std::to_string(*target.value()) + (radios[2]->selected() ? "+3" : ""));
    });
    for (int value = 1; value <= 3; ++value) {
        radios.push_back(
            libUI.newRadioButton({.parent = ui, .x = 100 * value, .y = 100, .value = value, .group = group}));
    }
    radios[2]->setSelected(true);
    // Gives "1+3": the group is told of the first radio while the third still looks selected.
    radios[0]->setSelected(true);
    driver.tapAt({200, 100});
    // The second tap on the chosen radio changes nothing and is not reported. Neither is the drag,
    // which starts on the third radio but ends below it.
    driver.tapAt({200, 100});
    driver.drag({300, 100}, {300, 200});
    EXPECT_THAT(heard, ElementsAre("3+3", "1+3", "2"));
    EXPECT_EQ(radios[0]->currentFrame(), 1);
    EXPECT_EQ(radios[1]->currentFrame(), 2);
    EXPECT_EQ(radios[2]->currentFrame(), 1);

    radios[2]->setEnabled(false);
    driver.tapAt({300, 100});
    // The second radio was the chosen one, yet after the third is disabled and tapped the group
    // holds no value.
    EXPECT_EQ(group->value(), std::nullopt);
    EXPECT_EQ(radios[2]->currentFrame(), 5);
}

TEST_F(WidgetTest, ACheckBoxTogglesWhenATouchEndsOverItAndRedrawsOnlyOnATouch) {
    CheckBox* box = libUI.newCheckBox({.parent = ui, .x = 100, .y = 100});
    // The touch starts outside the box; where it ends is what counts.
    driver.drag({20, 20}, {110, 110});
    EXPECT_TRUE(box->isChecked());
    box->setEnabled(false);
    driver.tapAt({110, 110});
    EXPECT_TRUE(box->isChecked());
    // `setEnabled` alone leaves the picture of a ticked box. Only a box made disabled shows frame
    // 5 from the start.
    EXPECT_EQ(box->currentFrame(), 2);

    const CheckBox* disabled = libUI.newCheckBox({.parent = ui, .x = 300, .y = 100, .disabled = true});
    EXPECT_EQ(disabled->currentFrame(), 5);
}

// The track is 200 long and the thumb 28, with a margin of 5 at each end, so a dragged thumb
// travels from 5 to 167. Those 162 units stand for the range of 10 to 110.
TEST_F(WidgetTest, ASliderMapsItsThumbOntoTheRange) {
    std::vector<SliderEvent> events;
    Slider* slider =
        libComponent.newHSlider({.parent = ui,
                                 .x = 100,
                                 .y = 100,
                                 .minValue = 10,
                                 .maxValue = 110,
                                 .value = 500,
                                 .isInteger = true,
                                 .onEvent = [&](const SliderEvent& event) { events.push_back(event); }});
    ASSERT_EQ(events.size(), 1U);
    // The 500 is cut to the upper limit, and that value is announced once during construction.
    EXPECT_EQ(events[0].value, 110);
    EXPECT_EQ(slider->thumbPosition(), 200 - 28 - 5);

    driver.press({200, 115});
    // The thumb centres on the finger: 200 - 100 - 14 = 86. Its value is 10 + (86 - 5) / 162 * 100
    // = 60.
    EXPECT_EQ(slider->thumbPosition(), 86);
    EXPECT_EQ(slider->value(), 60);
    driver.moveTo({201, 115});
    // One unit further is 100 / 162 = 0.617 more. `value()` keeps that fraction during a drag
    // although `isInteger` is set.
    EXPECT_NEAR(slider->value(), 60.617, 0.001);
    driver.release({0, 300});
    EXPECT_EQ(slider->thumbPosition(), 5);
    EXPECT_EQ(events.back().value, 10);
    EXPECT_EQ(events.back().phase, SliderEvent::Kind::Release);
    slider->setValue(10);
    // `setValue` places the thumb for the minimum at 0, where a drag stops at 5.
    EXPECT_EQ(slider->thumbPosition(), 0);

    // Disabling takes the touches away and leaves the look alone, a pressed thumb included.
    driver.press({200, 115});
    slider->setEnabled(false);
    driver.moveTo({250, 115});
    EXPECT_EQ(slider->thumbPosition(), 86);
    EXPECT_TRUE(static_cast<const Group*>(slider->child(1))->child(1)->isVisible());
}

TEST_F(WidgetTest, AVerticalThumbJumpsHalfAThumbBelowTheFingerAndAnEmptyRangeStaysPut) {
    const Slider* vertical = libComponent.newVSlider({.parent = ui, .x = 20, .y = 20});
    driver.tapAt({35, 120});
    // The finger is 100 into the track, and here half the thumb's 28 is added where the horizontal
    // slider takes it off.
    EXPECT_EQ(vertical->thumbPosition(), 100 + 14);

    // The limits are equal, so there is no range to divide by; the tap must leave thumb and value
    // where they are.
    const Slider* stuck = libComponent.newHSlider({.parent = ui, .x = 100, .minValue = 3, .maxValue = 3});
    driver.tapAt({250, 15});
    EXPECT_EQ(stuck->thumbPosition(), 0);
    EXPECT_EQ(stuck->value(), 3);
}

// The track is 76 wide and the offset of 6 comes off the filled share: half is 38 - 6 = 32, and a
// full bar is 70. More than the limit counts as full, and the fill never gets narrower than 1, a
// limit of 0 included.
TEST_F(WidgetTest, AProgressBarFillsItsShare) {
    ProgressBar* bar = libUI.newProgressBar({.parent = ui, .text = LabelOptions(), .offset = 6});
    const struct {
        Value current;
        Value limit;
        double width;
    } cases[] = {{"50", "100", 32}, {150, 100, 70}, {0, 100, 1}, {0, 0, 1}, {-5, 10, 1}};
    for (const auto& [current, limit, width] : cases) {
        bar->setValue(current, limit);
        EXPECT_EQ(bar->fillWidth(), width);
        // The label shows the value as given, so 150 and -5 appear uncut.
        EXPECT_EQ(bar->label()->text(), current.asText());
    }
}

// Indices count from 1, so an initial 3 means "C". The first event has no old index and is written
// down as 0.
TEST_F(WidgetTest, ATabBarAnnouncesItsFirstTabAndThenOnlyChanges) {
    Group* pages = ui->addGroup();
    for (int page = 0; page < 4; ++page) pages->addGroup();
    TabBar* bar = libUI.newTabBar({.parent = ui,
                                   .labels = {"A", "", "C", "D"},
                                   .gap = -5,
                                   .initialIndex = 3,
                                   .viewPort = pages,
                                   .changeHandler = [this](const TabEvent& event) {
                                       heard.push_back(std::to_string(event.oldIndex.value_or(0)) + ">" +
                                                       std::to_string(event.index));
                                   }});
    // The tab without a label still takes its place: three steps of 79 lie before the fourth.
    EXPECT_EQ(bar->tab(4)->contentBounds().topLeft(), Point(3 * 79, 0));
    EXPECT_FALSE(pages->child(0)->isVisible());

    // Neither of these two taps is reported: "C" is already chosen, and x 120 falls on the tab
    // with the empty label.
    driver.tap("C");
    driver.tapAt({120, 15});
    driver.tap("A");
    // There is no ninth tab, so the choice stays as it is.
    bar->setSelected(9);
    EXPECT_THAT(heard, ElementsAre("0>3", "3>1"));
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_FALSE(pages->child(2)->isVisible());
    // The new page fades in; 150 ms later it is fully there.
    EXPECT_LT(pages->child(0)->alpha(), 1);
    driver.wait(150);
    EXPECT_TRUE(pages->child(0)->isVisible() && pages->child(0)->alpha() == 1);

    // Without a change handler a tap moves the highlight and leaves the pages to the screen.
    Group* quietPages = ui->addGroup();
    for (int page = 0; page < 2; ++page) quietPages->addGroup();
    const TabBar* quiet =
        libUI.newTabBar({.parent = ui, .y = 200, .labels = {"E", "F"}, .viewPort = quietPages});
    driver.tap("F");
    EXPECT_EQ(quiet->selectedIndex(), 2);
    EXPECT_TRUE(quietPages->child(0)->isVisible());
    EXPECT_FALSE(quietPages->child(1)->isVisible());
}

// A field that is edited may reach down to 125. The first ends at 84 + 40 = 124 and stays; the
// second ends at 170, so the whole screen rises by 45.
TEST_F(WidgetTest, ALowFieldLiftsItsScreenWhileItIsEdited) {
    const TextInput* high =
        libUI.newTextInput({.parent = ui, .x = 50, .y = 84, .width = 200, .height = 40, .root = screen});
    TextInput* low =
        libUI.newTextInput({.parent = ui,
                            .x = 50,
                            .y = 130,
                            .width = 200,
                            .height = 40,
                            .root = screen,
                            .submitHandler = [this](const std::string& text) { heard.push_back(text); }});
    driver.fill(0, "first");
    EXPECT_EQ(ui->y(), 0);
    driver.fill(1, "ข้อความ");
    EXPECT_EQ(ui->y(), -45);
    // The native fields are not children of `ui` and must be moved along with it: 84 - 45 = 39 and
    // 130 - 45 = 85.
    EXPECT_EQ(high->getRealInputField()->y(), 39);
    EXPECT_EQ(low->getRealInputField()->y(), 85);

    driver.key(platform::Key::Enter);
    EXPECT_THAT(heard, ElementsAre("ข้อความ"));
    EXPECT_EQ(stage.keyboardFocus(), nullptr);
    EXPECT_EQ(ui->y(), 0);
    EXPECT_EQ(high->getRealInputField()->y(), 84);

    driver.fill(1, "again");
    // Removing the field in the middle of an edit has to lower the screen as well, as no submit
    // will follow.
    low->removeSelf();
    EXPECT_EQ(ui->y(), 0);
    EXPECT_EQ(driver.fields().size(), 1U);
}

TEST_F(WidgetTest, TheLineTypedInATallLiftedFieldStaysInTheWindow) {
    libUI.newTextInput({.parent = ui, .x = 50, .y = 130, .width = 300, .height = 150, .root = screen});
    driver.fill(0, "ขอบใจท่านมาก");
    // The field ends at 280, which is 155 too low. Its top then stands at -25, above the window,
    // so the text must be centred in the field's height to be seen.
    ASSERT_EQ(ui->y(), -155);
    const Rect line = driver.findAnywhere("ขอบใจท่านมาก")->contentBounds();
    EXPECT_GE(line.y, 0);
    EXPECT_NEAR(line.center().y, 125 - 75, 1);
}

TEST_F(WidgetTest, AnUnwatchedFieldLiftsNothing) {
    // Low enough to need a lift, but without a `root` it names no screen to raise.
    libUI.newTextInput({.parent = ui, .x = 50, .y = 200, .width = 200});
    driver.fill(0, "text");
    EXPECT_EQ(ui->y(), 0);
}

TEST_F(WidgetTest, ACountdownTicksAtOnceAndCompletesOnce) {
    // The label removes itself when its time is up, so it is watched through a weak pointer.
    const Weak<TimerLabel> timer = libComponent.timerLabel(
        {.parent = ui, .timestamp = 5, .hidden = true, .completeHandler = note("done")});
    EXPECT_EQ(timer->text(), "0:00:05");
    // Starts over from 2, so "done" comes after two seconds and not after the first five.
    timer->reset(2);
    driver.wait(1050);
    EXPECT_EQ(timer->text(), "0:00:01");
    EXPECT_TRUE(timer->isRunning());
    driver.wait(1000);
    EXPECT_FALSE(timer);

    // A dark countdown is drawn like any other: its clock and its figures, nothing behind them.
    EXPECT_EQ(
        libComponent.timerLabel({.parent = ui, .timestamp = 9, .textColor = LibUI::redColor})->childCount(),
        2);
    // Without a timestamp the countdown does not start and so cannot complete. The next one is
    // removed before its second is over and must stay silent too.
    libComponent.timerLabel({.parent = ui, .completeHandler = note("never started")});
    libComponent.timerLabel({.parent = ui, .timestamp = 1, .completeHandler = note("removed")})->removeSelf();
    driver.wait(3000);
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_EQ(LibComponent::getTimeStr(59), "0:00:59");
    // Hours are not folded into days: 360,000 / 3600 = 100.
    EXPECT_EQ(LibComponent::getTimeStr(360'000), "100:00:00");
}

TEST_F(WidgetTest, TheMagicArrowPointsDownOnlyForATrendOfZero) {
    MagicBar* bar = libComponent.magicBar({.parent = ui, .value = 100});
    // No trend was given here, and that counts as up; only an explicit "0" turns the arrow.
    EXPECT_EQ(driver.find("image/gear/trend.png")->rotation(), 0);
    bar->setValue("40", "0");
    EXPECT_EQ(driver.find("image/gear/trend.png")->rotation(), 180);
    EXPECT_EQ(driver.find("image/gear/magic.png")->scaleX(), 0.4);
    EXPECT_TRUE(driver.shows(screen->_("gear_magic") + "40%"));
}

TEST_F(WidgetTest, AFlashingTextEndsVisible) {
    FlashText* text = libUI.flashText({.parent = ui, .text = "prize"});
    text->startFlash();
    driver.wait(150);
    EXPECT_FALSE(text->isVisible());
    // Started again while the text is in its dark phase: the second run must not take that as the
    // state to end in.
    text->startFlash();
    driver.wait(1150);
    EXPECT_TRUE(text->isVisible());
}

}  // namespace
}  // namespace kingdoms
