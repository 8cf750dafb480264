/*
 * Presses, moves and releases simulated pointers over small node trees and checks which handlers
 * hear which phase, and in what order. A probe notes its label and the phase in heard and passes
 * the touch on, unless its last argument is true and it swallows the touch. Tests with several
 * steps empty heard between them, as the checks compare the whole list.
 */
#include "EngineFixture.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using Touch = EngineFixture;

// Later siblings stand in front, so the group is asked before the wall. The wall swallows the
// touch, which keeps it from the floor.
TEST_F(Touch, GoesFrontToBackWithAGroupAfterItsChildren) {
    addProbe(root, "floor", kContentArea, true);
    addProbe(root, "wall", kContentArea, true);
    Group* group = root->addGroup(100, 100);
    group->onTouch([this](const TouchEvent& event) { return note("group", event), false; });
    addProbe(group, "child", {0, 0, 50, 50});
    addProbe(group, "hidden", {0, 0, 50, 50})->setVisible(false);

    // In the group's coordinates this is {20, 20}, inside the child.
    driver.press({120, 120});
    EXPECT_THAT(heard, ElementsAre("child:began", "group:began", "wall:began"));
}

// Level 0 removes the button, 1 its group, 2 the screen. The sibling behind still hears the press
// in the first two rounds, but goes with the screen in the third.
TEST_F(Touch, AHandlerMayRemoveItselfItsParentOrItsScreen) {
    for (int levels = 0; levels < 3; ++levels) {
        Group* screen = root->addGroup();
        addProbe(screen, "sibling", kContentArea);
        Shape* button = screen->addGroup()->addRect(kContentArea, {});
        // A name of 64 characters is too long for the usual in-place string storage, so reading it
        // after removeSelf needs the handler's captures to outlive its node's removal.
        button->onTouch([levels, name = std::string(64, 'b'), this](const TouchEvent& event) {
            Node* doomed = event.target;
            for (int i = 0; i < levels; ++i) doomed = doomed->parent();
            doomed->removeSelf();
            EXPECT_FALSE(event.target->isDisplayed());
            return note(name.substr(63), event), false;
        });
        driver.press({5, 5});
        EXPECT_EQ(heard.size(), levels < 2 ? 2U : 1U);
        heard.clear();
        root->removeChildren();
    }
}

TEST_F(Touch, WhatAReleaseOpensDoesNotHearThatRelease) {
    root->addRect(kContentArea, {})->onTouch([this](const TouchEvent& event) {
        // The window goes behind the rectangle, where a walk from front to back has yet to pass.
        if (event.phase == Phase::Ended) addProbe(root, "window", kContentArea)->toBack();
        return false;
    });
    driver.tapAt({5, 5});
    EXPECT_TRUE(heard.empty());
}

TEST_F(Touch, TheLastTakerHasTheFocusUntilItLetsGo) {
    addProbe(root, "floor", kContentArea);
    Shape* button = root->addRect({0, 0, 50, 50}, {});
    Shape* scroller = root->addRect(kContentArea, {});
    for (const auto& [node, label] : {std::pair(button, "button"), std::pair(scroller, "scroller")}) {
        node->onTouch([this, name = label](const TouchEvent& event) {
            if (event.phase == Phase::Began) event.target->takeFocus(event.id);
            return note(name, event), false;
        });
    }
    // The scroller in front takes the focus first and the button second, so pointer 0 belongs to
    // the button even at {200, 200}, outside its bounds. Pointer 1 has a focus of its own.
    driver.press({10, 10});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("scroller:began", "button:began", "floor:began"));
    driver.moveTo({200, 200});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("button:moved", "floor:moved"));
    driver.press({300, 10}, 1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("scroller:began", "floor:began"));
    button->releaseFocus(0);
    driver.release({200, 200});
    EXPECT_THAT(heard, ElementsAre("scroller:ended", "floor:ended"));
}

TEST_F(Touch, APressIsCancelledWhenItsNodeIsHiddenOrTheAppSuspended) {
    Shape* button = addProbe(root, "button", kContentArea);
    driver.press({5, 5});
    driver.send(platform::Notice::Suspend);
    driver.send(platform::Notice::Resume);
    driver.press({5, 5});
    button->takeFocus(0);
    button->setVisible(false);
    // The cancellation has already ended this press, so the release adds nothing.
    driver.release({5, 5});
    EXPECT_THAT(heard, ElementsAre("button:began", "button:cancelled", "button:began", "button:cancelled"));
}

TEST_F(Touch, MovesComeOnceAFrameAndNeverForAStillPointer) {
    addProbe(root, "probe", kContentArea);
    driver.moveTo({9, 9});
    driver.press({5, 5});
    driver.moveTo({5, 5});
    // Ten moves go straight into the window's queue, so that a single frame finds them together.
    for (int x = 20; x < 30; ++x)
        platform.window().inputs.emplace_back(platform::PointerInput{Phase::Moved, 0, {x, 9}});
    driver.frame();
    EXPECT_THAT(heard, ElementsAre("probe:began", "probe:moved"));
}

TEST_F(Touch, ATapIsItsOwnEventAndADragIsNone) {
    int taps = 0;
    root->addRect(kContentArea, {})->onTap([&](const TouchEvent& /*event*/) { return ++taps, true; });
    // Swallowing the touch phases in front does not keep the tap from the rectangle behind.
    addProbe(root, "swallowsTouchesOnly", kContentArea, true);
    driver.tapAt({5, 5});
    driver.drag({5, 5}, {50, 5});
    EXPECT_EQ(taps, 1);
}

TEST_F(Touch, AMaskClipsBothDrawingAndHits) {
    Group* masked = root->addGroup(100, 100);
    masked->setScale(2);
    // The mask is in the group's own units: 20 at scale 2 from 100 ends at 140 on the screen,
    // between the two points checked.
    masked->setMask(Rect{0, 0, 20, 20});
    addProbe(masked, "content", {0, 0, 100, 100})->setFill({255, 0, 0});

    EXPECT_EQ(colorAt({138, 138}), 0xff0000U);
    EXPECT_EQ(colorAt({142, 138}), 0U);
    driver.press({142, 138});
    driver.press({138, 138});
    EXPECT_THAT(heard, ElementsAre("content:began"));

    masked->setMask(std::nullopt);
    EXPECT_EQ(colorAt({142, 138}), 0xff0000U);
}

}  // namespace
}  // namespace kingdoms
