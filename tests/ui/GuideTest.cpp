/*
 * Plays guide sequences over a city screen built from images and buttons, and checks which touches
 * get past the guide to the buttons below. The fixture builds the screen and registers one
 * sequence; show() then replaces that sequence's steps, opens a fresh guide and has its end noted
 * as "done". Button releases go into the same list, so a test reads there both what was reached
 * and in what order. A second fixture runs in a 1024 by 768 window, where room is left above and
 * below the content.
 */
#include <fmt/core.h>

#include "ui/UiFixture.h"

namespace kingdoms {
namespace {

constexpr int kSequence = 900;
/// The menu's tasks button, framed as the city's own guide frames it.
constexpr data::GuideFrame kTarget{133, 263, 55, 54};
constexpr Point kFirstMenuButton{52, 293};
constexpr double kMenuPitch = 55;
// The tasks button is third in the menu: 52 + 2 * 55 = 162, inside kTarget's span of 133 to 188.
// The heroes button, at 52, lies outside it.
constexpr Point kOnTarget{kFirstMenuButton.x + 2 * kMenuPitch, kFirstMenuButton.y};
/// The heroes button, first along the menu.
constexpr Point kOnOther = kFirstMenuButton;

/// The main city as a new player finds it: its buildings, and the menu along the bottom, whose tasks
/// button the guide points at.
class GuideTest : public UiFixture {
protected:
    explicit GuideTest(const TestPlatformOptions& options = {}) : UiFixture(options) {
        ui->addImage("image/city/bg.jpg", {.point = Anchor::TopLeft, .width = 1440, .height = 320});
        for (const data::BuildingType& type : client.tables.buildingTypes) {
            libUI.newImageButton({.parent = ui,
                                  .x = type.x,
                                  .y = type.y,
                                  .point = Anchor::TopLeft,
                                  .imgPath = fmt::format("image/city/tile_{}.png", type.id),
                                  .rowCount = 2});
        }
        ui->addImage("image/city/funBottomBg.png", {.y = kContentHeight, .point = Anchor::BottomLeft});
        const std::string menu[] = {"city_menu_heroes",   "city_menu_gear", "city_menu_tasks",
                                    "city_menu_alliance", "city_menu_shop", "city_menu_area",
                                    "city_menu_campaign", "city_menu_world"};
        for (int slot = 0; slot < 8; ++slot) {
            const std::string& key = menu[slot];
            // Frames count from 1, and the over frame comes eight after the plain one: slot 2 uses
            // frames 3 and 11.
            libUI.newImageButton({.parent = ui,
                                  .x = kFirstMenuButton.x + slot * kMenuPitch,
                                  .y = kFirstMenuButton.y,
                                  .imgPath = "image/city/bottom_bt.png",
                                  .coloumCount = 8,
                                  .defaultFrame = slot + 1,
                                  .overFrame = slot + 9,
                                  .text = screen->_(key),
                                  .size = 11,
                                  .font = Font::Bold,
                                  .textColor = LibUI::brightYellowColor,
                                  .offset = 18,
                                  .onRelease = note(slot == 0   ? "other"
                                                    : slot == 2 ? "target"
                                                                : key)});
        }
        // show() assigns through what find() returns, so the entry has to exist first.
        client.tables.guideINfo.add(kSequence, {});
    }

    void show(data::GuideSequence steps, bool closeFlag = false) {
        removeNode(driver.find("guide"));
        *client.tables.guideINfo.find(kSequence) = std::move(steps);
        libUI.guide({.parent = ui,
                     .sequence = kSequence,
                     .params = {{"userName", "ขุนอรุณ"}},
                     .closeFlag = closeFlag,
                     .onDone = note("done")});
    }

    static data::GuideStep framed(int type) {
        return {.x = 80, .y = 60, .content = "text", .type = type, .button = {kTarget, {243, 263, 55, 54}}};
    }
};

TEST_F(GuideTest, EachTypeLetsItsOwnTouchesThrough) {
    using Heard = std::vector<std::string>;
    // Where both are expected, "done" comes before "target": the guide ends before the button
    // reacts. Type 3 ends without passing on even the target's touch, and type 4 leaves touches
    // off the button unanswered. Its touch at x 133 sits exactly on the frame's left edge and
    // counts as a miss.
    const struct {
        int type;
        Point touch;
        Heard expected;
    } cases[] = {{1, kOnOther, {"other"}},
                 {1, kContentCenter, {"done"}},
                 {2, kOnTarget, {"done", "target"}},
                 {2, kOnOther, {"done"}},
                 {3, kOnTarget, {"done"}},
                 {4, kOnTarget, {"done", "target"}},
                 {4, kOnOther, {}},
                 {4, kContentCenter, {}},
                 {4, {kTarget.left, kOnTarget.y}, {}},
                 {5, kOnTarget, {"done", "target"}},
                 {5, kContentCenter, {"done"}}};
    for (const auto& [type, touch, expected] : cases) {
        show({framed(type)}, true);
        EXPECT_EQ(driver.shows(screen->_("newbie_Skip")), type > 1);
        driver.tapAt(touch);
        EXPECT_EQ(takeHeard(), expected) << "type " << type << " at " << touch.x;
    }
}

TEST_F(GuideTest, ALastFramedStepStaysAndLetsOnlyItsTargetThrough) {
    // This step has one frame, where framed() gives two, and comes second in its sequence. The
    // table's type 2 step ends at either touch tried there; this one stays open, even for its
    // target.
    data::GuideStep last = framed(2);
    last.content = "แตะปุ่มภารกิจเพื่อดูว่าเมืองของเราต้องการสิ่งใด ทำสำเร็จแล้วจะได้รับรางวัล";
    last.button = {kTarget};
    show({{.x = 20,
           .y = 60,
           .content = "ท่าน{userName} แผ่นดินแตกเป็นสามแคว้น ราษฎรรอผู้กล้ามารวมให้เป็นหนึ่ง",
           .type = 5,
           .need = true},
          last},
         true);
    // The placeholder is filled from the params that show() passes. A needed step hides the skip
    // button, which type 5 shows otherwise.
    EXPECT_TRUE(driver.showsPart("ท่านขุนอรุณ "));
    EXPECT_FALSE(driver.shows(screen->_("newbie_Skip")));
    driver.picture("GuideOverlay-story");

    driver.tapAt(kOnOther);
    EXPECT_FALSE(driver.shows("guideFrame"));
    driver.waitFor("guideFrame", 300);
    driver.picture("GuideOverlay");
    driver.tapAt(kOnOther);
    driver.tapAt(kOnTarget);
    // The list has not been emptied since the start, so this also proves that both taps on the
    // other button were swallowed and no "done" came.
    EXPECT_THAT(heard, ElementsAre("target"));
    EXPECT_TRUE(driver.shows(*last.content));
}

class TabletGuideTest : public GuideTest {
protected:
    TabletGuideTest() : GuideTest({.windowSize = {1024, 768}}) {}
};

TEST_F(TabletGuideTest, TheCatcherLeavesTheBandsAboveAndBelowTheContent) {
    // The band spans y -20 to 0, just above the content. It is added before the guide, which would
    // take the tap at y -10 if its catcher reached that far.
    ui->addRect({0, -20, kContentWidth, 20}, {})->onTouch([this](const TouchEvent& event) {
        if (event.phase == Phase::Began) heard.emplace_back("band");
        return true;
    });
    show({framed(3)});
    driver.tapAt({240, -10});
    EXPECT_THAT(takeHeard(), ElementsAre("band"));
    EXPECT_TRUE(driver.find("guide"));
}

TEST_F(GuideTest, AMissingSequenceLeavesTheScreenUsable) {
    // No sequence 901 is registered, so null comes back. show({}) covers a registered sequence
    // without steps, which must leave no catcher over the menu and reports no "done".
    EXPECT_EQ(libUI.guide({.parent = ui, .sequence = 901}), nullptr);
    show({});
    driver.tapAt(kOnOther);
    EXPECT_THAT(heard, ElementsAre("other"));
}

}  // namespace
}  // namespace kingdoms
