/*
 * Checks where nodes lie and what reaches the screen: pivots, the bands beside the content, the
 * wrapping of Thai text, partial redrawing and unreadable pictures. Most tests hang nodes under
 * the fixture's root and read back bounds, lines, pixels or draw calls. The letterbox test builds
 * its own platform, stage and driver, because it needs another window size.
 */
#include "EngineFixture.h"
#include "support/LogWatcher.h"

namespace kingdoms {
namespace {

using Drawing = EngineFixture;

TEST_F(Drawing, AReferencePointMovesNothingAndIsThePivot) {
    Group* group = root->addGroup(10, 10);
    group->addRect({0, 0, 40, 20}, {});
    group->addRect({40, 0, 60, 20}, {})->setVisible(false);
    group->setReferencePoint(Anchor::BottomRight);
    // The hidden rectangle counts towards the size: 40 + 60 is 100 wide, so the lower right corner
    // lies at 10 + 100 and 10 + 20.
    EXPECT_EQ(group->position(), Point(110, 30));
    EXPECT_EQ(group->contentBounds(), Rect(10, 10, 100, 20));

    group->setScale(-0.5, 1);
    // The pivot stays at x 110. The left edge lay 100 before it, and -100 times -0.5 puts it 50
    // behind, at 160.
    EXPECT_EQ(group->contentBounds(), Rect(110, 10, 50, 20));
    EXPECT_EQ(group->contentToLocal({160, 10}), Point(0, 0));
}

TEST(Letterbox, DrawingAndTouchesReachIntoTheBands) {
    TestPlatform platform({.windowSize = {960, 720}});
    Stage stage(platform.get(), 1);
    Driver driver(platform, stage);
    // The window has two pixels to a unit, so its 720 pixels show 360 units. That is 40 more than
    // the content's 320, with 20 above and 20 below.
    EXPECT_EQ(stage.visibleArea(), Rect(0, -20, 480, 360));

    bool touched = false;
    stage.root()->addRect(Stage::kEverywhere, {.fill = kWhite})->onTouch([&](const TouchEvent& /*event*/) {
        return touched = true;
    });
    driver.press({5, -15});
    EXPECT_TRUE(touched);
    EXPECT_EQ(driver.capture().at(0, 0), 0xffffffffU);
}

TEST_F(Drawing, ThaiWithoutBlanksWrapsBetweenWords) {
    const std::vector<std::string> words{"ทหาร", "เดิน", "ไป", "โจมตี", "เมือง",
                                         "ของ",  "ศัตรู", "ใน", "เวลา", "เช้า"};
    std::string sentence;
    std::vector<std::size_t> boundaries;
    // Notes the byte offset at which each word ends; these are the places where a line may break.
    for (const std::string& word : words) boundaries.push_back((sentence += word).size());

    for (const int width : {45, 60, 75, 90}) {
        const Text* text = root->addText(sentence, {}, {.width = width});
        EXPECT_GT(text->lines().size(), 2U);
        // Summing the line lengths gives the offset of each break. That the sum ends at the
        // sentence's size shows that wrapping neither lost nor added a byte.
        std::size_t end = 0;
        for (const std::string& line : text->lines())
            EXPECT_THAT(boundaries, testing::Contains(end += line.size())) << line;
        EXPECT_EQ(end, sentence.size());
    }
    EXPECT_EQ(root->addText("a\xff", {})->lines().at(0), "a\uFFFD");
}

TEST_F(Drawing, RedrawingOnlyTheChangesGivesTheSamePixels) {
    root->addImage("image/dialog/dialogBg.jpg", {.x = 240, .y = 160});
    std::vector<Node*> nodes;
    // Pictures at least 90 wide stand 70 apart, with texts and translucent rectangles over them,
    // so a change to one node also touches what its neighbours show.
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(
            root->addImage("image/icon/small.png", {.x = 70 * i, .y = 100, .width = 90 + i, .height = 60}));
        nodes.push_back(root->addText("ข้อความ", {60 * i, 120}, {.shadow = kBlack}));
        nodes.push_back(root->addRect({50 * i, 90, 60, 60}, {.fill = {0, 90, 200, 99}, .cornerRadius = i}));
    }
    Random random(7);
    for (int round = 0; round < 20; ++round) {
        Node* node = random.pick(nodes);
        node->translate(random.fraction() * 30, random.fraction() * 30);
        node->setScale(random.chance(0.3) ? -1 : 1, 1);
        random.pick(nodes)->setVisible(random.chance(0.7));
        random.pick(nodes)->toFront();
        stage.draw();
    }
    const platform::Bitmap patched = driver.capture();
    // With the stage's memory released, the next capture has to be painted afresh, and it is
    // compared with the picture patched over twenty rounds.
    stage.releaseMemory();
    EXPECT_TRUE(patched.pixels == driver.capture().pixels);
}

TEST_F(Drawing, AMissingOrCorruptPictureIsLoggedAndDrawsNothing) {
    LogWatcher log;
    log.expectMissing();
    const auto file = stage.device().temporary / "cut.png";
    ASSERT_TRUE((platform::Bitmap{8, 8, true, std::vector<std::uint32_t>(64, 0xff204060)}.savePng(file)));
    // Sixty bytes still hold the PNG signature and the size header, 8 + 25 bytes, but not the
    // whole file.
    files::writeAtomically(file, files::read(file)->substr(0, 60));

    root->add<Image>(std::make_shared<Picture>("cut.png", file));
    EXPECT_EQ(root->addImage("image/none.png")->width(), 0);
    EXPECT_EQ(root->addImage("../assets/image/icon/small.png")->width(), 0);
    stage.draw();
    EXPECT_TRUE(stage.drawCalls().empty());
    EXPECT_TRUE(log.contains("image/none.png"));
    EXPECT_TRUE(log.contains("cut.png"));
}

}  // namespace
}  // namespace kingdoms
