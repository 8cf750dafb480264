/*
 * Checks what happens as time passes: timers, tweens and sprites run on the fixture's clock, which
 * moves when the driver waits, so the expected counts are exact. Ownership is the common thread,
 * since work belongs to a node or an owner and must stop with it. The event bus test needs no
 * stage and looks at owners that leave or join during a dispatch.
 */
#include "EngineFixture.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using Time = EngineFixture;

TEST_F(Time, TimersAndTweensEndWithTheirOwner) {
    Group* screen = root->addGroup();
    Group* node = screen->addGroup();
    int calls = 0;
    node->every(100, [&] { ++calls; });
    const Job tween = node->tween({.time = 1000, .x = 100, .onComplete = [&] { calls += 100; }});
    screen->after(250, [screen] { screen->removeSelf(); });
    driver.wait(2000);
    // The timer fires at 100 and 200 before the screen goes at 250. A tween that completed after
    // all would make this 102.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(tween.isActive());
    EXPECT_FALSE(stage.scheduler().nextDue()) << "nothing is left to wake the engine";
}

TEST_F(Time, ATimerKeepsItsBeatAndItsCount) {
    int endless = 0;
    int thrice = 0;
    root->every(110, [&] { ++endless; });
    root->every(
        10, [&] { ++thrice; }, 3);
    // Cancelled before its first run; otherwise the count below would be 4.
    root->after(10, [&] { ++thrice; }).cancel();
    driver.wait(11'000);
    // 11,000 / 110 is exactly 100, so a timer that lost a little at each beat would fall short.
    EXPECT_EQ(endless, 100);
    EXPECT_EQ(thrice, 3);
}

TEST_F(Time, ATweenWaitsEasesAndLandsExactly) {
    Shape* node = root->addRect({0, 0, 10, 10}, {});
    int completions = 0;
    node->tween(
        {.time = 1000, .delay = 500, .x = 100, .height = 50, .easing = Easing::OutQuad, .onComplete = [&] {
             ++completions;
         }});
    driver.wait(1000);
    // After the delay of 500 the tween is halfway at 1000. Easing out gives 1 - 0.5 * 0.5 = 0.75
    // of the way, which is 75.
    EXPECT_NEAR(node->x(), 75, 1);
    driver.wait(1000);
    EXPECT_EQ(node->contentBounds(), Rect(100, 0, 10, 50));
    EXPECT_EQ(completions, 1);
}

TEST_F(Time, ASpritePlaysItsLoopsPausesAndEnds) {
    auto sheet = std::make_shared<Sheet>(
        Sheet{stage.pictures().get("image/icon/small.png"), std::vector<Rect>(6, {0, 0, 4, 4})});
    Sprite* sprite = root->addSprite(sheet);
    std::vector<int> frames;
    int ends = 0;
    sprite->onFrame([&] { frames.push_back(sprite->currentFrame()); });
    sprite->onEnd([&] { ++ends; });
    sprite->addSequence("hit", {.start = 3, .count = 3, .time = 300, .loops = 2});
    sprite->prepare("hit");
    sprite->play();
    driver.wait(250);
    sprite->pause();
    driver.wait(1000);
    // Frames 3, 4 and 5 last 100 ms each, so 250 ms bring two changes. The first frame is not
    // reported when play begins, and the pause adds none.
    EXPECT_THAT(frames, ElementsAre(4, 5));
    sprite->play();
    driver.wait(1000);
    EXPECT_THAT(frames, ElementsAre(4, 5, 3, 4, 5));
    EXPECT_EQ(ends, 1);
}

TEST(EventBus, SkipsWhoeverLeavesDuringADispatch) {
    EventBus bus;
    std::string order;
    Owner first;
    Owner unregistered;
    Owner latecomer;
    auto destroyed = std::make_unique<Owner>();
    bus.listen("event", first, [&](const Event& /*event*/) { order += "replaced"; });
    // A second registration by the same owner for the same event takes the place of the first.
    bus.listen("event", first, [&](const Event& event) {
        bus.unlisten(event.name, first);
        bus.unlisten(event.name, unregistered);
        destroyed.reset();
        // Whoever joins during a dispatch hears the next event, not the current one. The first
        // event therefore adds "1" and the second just "L".
        bus.listen(event.name, latecomer, [&](const Event& /*event*/) { order += "L"; });
        order += event.value.asText();
    });
    bus.listen("event", unregistered, [&](const Event& /*event*/) { order += "U"; });
    bus.listen("event", *destroyed, [&](const Event& /*event*/) { order += "D"; });
    bus.dispatch("event", "1");
    bus.dispatch("event", "2");
    EXPECT_EQ(order, "1L");
}

}  // namespace
}  // namespace kingdoms
