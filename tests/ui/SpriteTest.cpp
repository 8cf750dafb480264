/*
 * Checks animated widgets: troops made of several figures, popping numbers, moving frame effects,
 * clips, sheets and drifting clouds. The tests start an animation, let the driver run frames or
 * time, and compare frame numbers, positions and the notes left by callbacks. Frames are counted
 * from 1. Where something removes itself at its end, the test holds it by a weak pointer, which
 * turns empty once the object is gone.
 */
#include "ui/UiFixture.h"
#include "ui/sprites/LibFrameSprite.h"
#include "ui/sprites/LibSprite.h"

namespace kingdoms {
namespace {

/// Four columns and three rows of 128 by 128.
constexpr const char* kSheet = "image/city/upgradeEffect.png";

class SpriteTest : public UiFixture {
protected:
    LibSprite* troop(int figures) {
        // The sheet has 3 * 4 = 12 frames, so 99 names none of them. "attack" plays two frames at
        // the common rate of 200; "move" has its own 50, and its 0 makes it repeat without end.
        const SpriteSets sets = LibSprite::getSpriteSets(
            stage, {.image = kSheet,
                    .rows = 3,
                    .columns = 4,
                    .frameRate = 200,
                    .actions = {{"attack", {5, 6}}, {"move", {1, 2, 1}, 50, 0}, {"", {12, 99}}}});
        return LibSprite::newSprites(
            {.parent = ui, .x = 100, .y = 200, .spriteSets = sets, .groupsCfg = std::vector<Point>(figures)});
    }

    Clip* clip(int frameSkip = 0) {
        return libComponent.newAnim({.parent = ui,
                                     .x = 100,
                                     .y = 100,
                                     .images = std::vector<std::string>(4, "image/icon/iconBg.png"),
                                     .frameSkip = frameSkip});
    }

    // The frame shown before the first step is included, so the result has displayFrames + 1
    // entries. The clip is read after every step and must live until the last.
    std::vector<int> watch(const Clip* shown, int displayFrames) {
        std::vector<int> frames{shown->currentFrame()};
        while (displayFrames-- > 0) {
            driver.frame();
            frames.push_back(shown->currentFrame());
        }
        return frames;
    }
};

TEST_F(SpriteTest, ATroopThinsOutFromItsFirstFigure) {
    LibSprite* nine = troop(9);
    const struct {
        std::optional<double> now;
        std::optional<double> max;
        int shown;
    } cases[] = {{{}, {}, 9}, {350, 1000, 4}, {1, {}, 1}, {0, {}, 0}, {1200, {}, 9}, {5, 0, 0}};
    // 350 of 1000 is 3.15 of nine figures, rounded up to 4, so slots 5 to 8 stay. An amount of 1
    // still shows a figure, 1200 shows no more than nine, and a maximum of 0 shows none.
    for (const auto& [now, max, shown] : cases) {
        nine->setAmount(now, max);
        for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(nine->sprites()[slot]->isVisible(), slot >= 9 - shown);
    }
}

TEST_F(SpriteTest, AnActionEndsWithItsLastFigureAndALoopNever) {
    LibSprite* nine = troop(9);
    // The walk takes 100 ms and the two frames 200 ms each, which fixes the order of the notes. No
    // y is given, so it stays at 200.
    nine->play("attack", {.x = 300, .time = 100, .onArrive = note("arrived")}, note("ended"));
    driver.waitUntil([&] { return heard.size() == 2; }, 650);
    EXPECT_THAT(takeHeard(), ElementsAre("arrived", "ended"));
    EXPECT_TRUE(std::ranges::none_of(nine->sprites(), &Sprite::isPlaying));
    EXPECT_EQ(nine->spriteBox()->position(), Point(300, 200));

    nine->play("move", note("never"));
    driver.wait(1000);
    nine->play("attack", note("never"));
    // A paused figure does not finish, so the action does not end, though the ninth figure plays
    // on to its last frame.
    nine->pause("3");
    driver.wait(1000);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(nine->sprites()[8]->currentFrame(), 6);

    const Weak<LibSprite> effect = troop(1);
    // The callback removes the very troop that is calling it, after two frames of 200 ms.
    effect->play("attack", [effect] { effect->removeSelf(); });
    driver.wait(420);
    EXPECT_FALSE(effect);
}

TEST_F(SpriteTest, JitterMovesAtMostTwoSlotsDiagonally) {
    for (int round = 0; round < 50; ++round) {
        const std::vector<Point> slots = LibSprite::getGroupsCfg(stage.random(), std::vector<Point>(6));
        // At most two of the six slots may leave zero. The slots are drawn at random, hence the
        // fifty rounds.
        EXPECT_GE(std::ranges::count(slots, Point()), 4);
        for (const Point slot : slots) EXPECT_TRUE(slot.x == slot.y && std::abs(slot.x) <= 2);
    }
}

TEST_F(SpriteTest, NumbersPopWithTheirSignAndGo) {
    // Above zero, frame 11 leads and a digit shows as digit + 1, so "120" gives 2, 3, 1. Below
    // zero, 27 leads and digits show as digit + 16, so 3 and 5 give 19 and 21. Zero uses the
    // second set without a leading sign.
    const std::pair<Value, std::vector<int>> cases[] = {
        {-35, {27, 19, 21}}, {"120", {11, 2, 3, 1}}, {0, {16}}};
    for (const auto& [number, expected] : cases) {
        const Weak<Group> tip =
            LibSprite::popNumberTips({.parent = ui, .number = number, .delay = 100, .time = 100});
        std::vector<int> frames;
        for (Node* digit : tip->children()) frames.push_back(static_cast<Sprite*>(digit)->currentFrame());
        EXPECT_EQ(frames, expected);
        driver.wait(250);
        EXPECT_FALSE(tip);
    }
}

TEST_F(SpriteTest, AFrameEffectShowsWhileItPlaysAndEveryMoveArrives) {
    FrameSprite* effect =
        FrameSprite::newEffect(*ui, {.x = 200, .y = 200, .imagePath = kSheet, .frameRow = 3, .frameCol = 4});
    // Frames run down the columns: with three rows, frame 2 lies below frame 1 and frame 4 starts
    // the second column.
    EXPECT_THAT(effect->getSpriteSheetData({2, 4}),
                ElementsAre(Rect(0, 128, 128, 128), Rect(128, 0, 128, 128)));
    for (int run = 0; run < 2; ++run) {
        effect->play(1, {1, 2}, 50);
        EXPECT_TRUE(driver.shows(kSheet));
        driver.wait(150);
        EXPECT_FALSE(driver.shows(kSheet));
    }

    // Straight down first: a sideways crumb of a step taken from the angle would never let x arrive.
    for (const Point target : {Point{200, 260}, Point{300, 260}, Point{150, 190}}) {
        effect->move(target, 20);
        driver.wait(400);
        EXPECT_FALSE(effect->isMoving());
        EXPECT_EQ(effect->spriteInstance()->position(), target);
    }
    // A move to where it stands hops one step to the right and back; a step of 0 arrives at the first beat.
    effect->move({150, 190}, 20);
    driver.wait(20);
    EXPECT_EQ(effect->spriteInstance()->position(), Point(170, 190));
    driver.wait(20);
    EXPECT_EQ(effect->spriteInstance()->position(), Point(150, 190));
    EXPECT_FALSE(effect->isMoving());
    effect->move({210, 190}, 0);
    driver.frame();
    EXPECT_EQ(effect->spriteInstance()->position(), Point(210, 190));
    EXPECT_FALSE(effect->isMoving());

    // Going right it finishes only once past the target, so it oversteps by one step first.
    const Point start = effect->spriteInstance()->position();
    double furthest = start.x;
    effect->move(start + Point(100, 0), 20);
    // The overstep is brief, so the position is read after every frame. Five steps of 20 reach the
    // target but do not pass it; the sixth goes to 120, and then the effect is set back to 100.
    for (int frame = 0; frame < 30; ++frame) {
        driver.frame();
        furthest = std::max(furthest, effect->spriteInstance()->x());
    }
    EXPECT_EQ(furthest, start.x + 120);
    EXPECT_EQ(effect->spriteInstance()->position(), start + Point(100, 0));
}

TEST_F(SpriteTest, AClipStepsThroughItsRange) {
    Clip* slow = clip(2);
    slow->play();
    // A skip of 2 keeps a picture for three display frames.
    EXPECT_THAT(watch(slow, 12), ElementsAre(1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1));

    Clip* fast = clip();
    // A range that ends before its start runs over the last frame: 4, 1, 2. After two rounds the
    // clip stays on 2 and "done" comes once. The next play is given no callback and must not call
    // the old one.
    fast->play(ClipPlayback{.startFrame = 4, .endFrame = 2, .loop = 2, .onComplete = note("done")});
    EXPECT_THAT(watch(fast, 7), ElementsAre(4, 1, 2, 4, 1, 2, 2, 2));
    EXPECT_THAT(heard, ElementsAre("done"));
    fast->play(ClipPlayback{.loop = 1});
    EXPECT_THAT(watch(fast, 4), ElementsAre(1, 2, 3, 4, 4));
    EXPECT_THAT(heard, ElementsAre("done"));

    // Every frame is labelled with its number until it is given another label.
    fast->setLabels({{"mid", 3}});
    fast->stopAtFrame("4");
    EXPECT_EQ(fast->currentFrame(), 4);
    fast->stopAtFrame("mid");
    fast->stopAtFrame("3");
    fast->stopAtFrame(9);
    EXPECT_EQ(fast->currentFrame(), 3);
    fast->nextFrame();
    fast->nextFrame();
    EXPECT_EQ(fast->currentFrame(), 1);

    const Weak<Clip> gone = fast;
    fast->reverse(ClipPlayback{.loop = 1, .remove = true});
    // Reversing shows frame 4 at once. Three steps are the most that can be watched, as the next
    // one removes the clip and leaves the plain pointer dangling.
    EXPECT_THAT(watch(fast, 3), ElementsAre(4, 3, 2, 1));
    driver.frame();
    EXPECT_FALSE(gone);
}

TEST_F(SpriteTest, AClipEndsAtItsFirstMissingPicture) {
    const Clip* shortened =
        libComponent.newAnim({.parent = ui,
                              .images = {"image/icon/iconBg.png", "image/icon/iconBg.png",
                                         "image/icon/none.png", "image/icon/iconBg.png"}});
    // The fourth picture exists but does not count, because the third is missing.
    EXPECT_EQ(shortened->totalFrames(), 2);
}

TEST_F(SpriteTest, ClipsAndStripsFireOnlyForAReleaseInside) {
    clip()->setTouch(ClipTouch{.onRelease = note("clip")});
    driver.drag({100, 100}, {200, 200});
    driver.drag({100, 100}, {120, 100});
    libComponent.newAnimation({.parent = ui,
                               .x = 300,
                               .y = 100,
                               .url = "image/city/Clip_hotRound.png",
                               .frames = 8,
                               .clickHandler = note("strip")});
    // Eight units from the strip's position is already outside it, five is still inside.
    driver.drag({300, 100}, {308, 100});
    driver.drag({300, 100}, {305, 100});
    EXPECT_THAT(heard, ElementsAre("clip", "strip"));
}

TEST_F(SpriteTest, APlayedSheetHoldsItsLastFrameOrRemovesItself) {
    const Weak<Sprite> once = libUI.spritePlay(
        {.parent = ui, .imgPath = kSheet, .columns = 4, .rows = 3, .loop = 1, .remove = true});
    const Sprite* shine = libUI.spritePlay(
        {.parent = ui, .imgPath = "image/city/payBtShade.png", .columns = 6, .time = 200, .pause = 4000});
    driver.wait(950);
    EXPECT_TRUE(once);
    driver.wait(3150);
    EXPECT_FALSE(once);
    // At 4100 ms the repeating sheet is in its 4000 ms pause and holds its last frame; its next
    // run starts within the 250 ms that follow.
    EXPECT_EQ(shine->currentFrame(), 6);
    driver.waitUntil([&] { return shine->currentFrame() == 2; }, 250);
}

TEST_F(SpriteTest, CloudsWaitTheirTurnAndComeRoundAgain) {
    Group* map = block({1280, 800});
    libComponent.createCloud(map, {1280, 800}, 2);
    EXPECT_EQ(map->localBounds(), Rect(0, 0, 1280, 800));
    const Node* first = driver.findAnywhere("image/dialog/cloud.png", 0);
    const Node* second = driver.findAnywhere("image/dialog/cloud.png", 1);
    driver.skip(49'000);
    // A crossing covers 1520 units, from -240 to 1280, in 128 s. After 49 s the first cloud is
    // near 342, while the second still waits at the start.
    EXPECT_NEAR(first->x(), -240 + 1520 * 49.0 / 128, 10);
    EXPECT_EQ(second->x(), -240);
    // Now 131 s have passed: the first cloud is 3 s into its second crossing, near -204.
    driver.skip(82'000);
    EXPECT_LT(first->x(), -150);
    EXPECT_GT(second->x(), 600);
}

}  // namespace
}  // namespace kingdoms
