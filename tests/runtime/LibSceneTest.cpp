/*
 * Checks how screens replace, hide and cover one another, and when they are destroyed. A screen is
 * built with a list of requests, and a change to it waits for their replies while the old screen
 * stays visible but takes no taps. The library owns the screens; the tests hold weak pointers,
 * which turn null once a screen is gone. Most steps start from the city that the fixture logs
 * into.
 */
#include <gmock/gmock.h>

#include "runtime/LibScene.h"
#include "runtime/LibSocket.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LibSceneTest : public testing::Test, public RuntimeRig {
protected:
    LibSceneTest() {
        logIn();
        city = current();
        // The rectangle catches taps on the content area. The handler counts first, so it returns
        // true each time.
        city->ui->addRect(kContentArea, {})->onTap([this](const TouchEvent&) { return ++cityTaps > 0; });
    }

    Weak<ProbeScreen> build(const std::string& name, const std::vector<int>& requests = {}) {
        return libScene.build<ProbeScreen>(name, requests);
    }

    // The count starts from zero so that only the tap made here is seen.
    bool cityTakesTaps() {
        cityTaps = 0;
        driver.tapAt(kContentCenter);
        return cityTaps > 0;
    }

    // A change that is given up must destroy the new screen, give the old one its taps back and
    // tell the player once.
    void expectGivenUp(const Weak<ProbeScreen>& incoming) {
        EXPECT_FALSE(incoming);
        EXPECT_FALSE(libScene.isChanging());
        EXPECT_TRUE(cityTakesTaps());
        EXPECT_THAT(takeDialogs(), ElementsAre("alert " + _("sys_network_data_lose")));
    }

    Weak<ProbeScreen> city;
    int cityTaps = 0;
};

TEST_F(LibSceneTest, AScreenIsShownOnceAllItsRepliesHaveCome) {
    int removals = 0;
    city->onRemove = [&] { ++removals; };
    libScene.changeInterface(city, build("next", {501, 503}));
    // Replies 502 and 504 answer requests 501 and 503. Reply 11 was not asked for by the screen
    // and does not count.
    receive(502);
    receive(11);
    EXPECT_FALSE(driver.shows("next"));
    EXPECT_FALSE(cityTakesTaps());

    // A reply that reports an error still counts as having come.
    receive(504, {{"ret", 1}});
    EXPECT_TRUE(driver.shows("next"));
    EXPECT_FALSE(city);
    EXPECT_EQ(removals, 1);
    // Waits past the time limit, which must have been called off when the screen was shown.
    driver.skip(2 * LibScene::kPatience);
    EXPECT_THAT(takeDialogs(), IsEmpty());
}

TEST_F(LibSceneTest, OnlyAScreenStillInTheDisplayHearsItsRemoval) {
    int removals = 0;
    int replies = 0;
    Weak<ProbeScreen> hidden = city;
    hidden->onRemove = [&] { ++removals; };
    libScene.changeInterface(city, build("next"), {.hidden = true});
    libScene.changeInterface(current(), build("third"));
    EXPECT_FALSE(hidden);
    EXPECT_EQ(removals, 1) << "a hidden screen's group is still in the display";

    const auto gone = build("gone");
    gone->onRemove = [&] { ++removals; };
    model.get(501, gone, [&](const ReplyEvent&) { ++replies; });
    // Only the group leaves the display here; the screen object lives on, so its pointer can still
    // be passed to the next call.
    gone->ui->removeSelf();
    libScene.removeInterface(gone.get());
    receive(502);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(replies, 0) << "its registrations are cleaned all the same";
}

TEST_F(LibSceneTest, AScreenMayLeaveFromItsOwnHandlerAndHearsNothingMore) {
    int calls = 0;
    city->every(50, [&] { ++calls; });
    // The handler goes on using its screen after opening the next one, so the screen may not be
    // destroyed before the handler returns. It captures a plain pointer because the weak one may
    // already be null by then.
    city->listen(224, [&, self = city.get()](const ReplyEvent&) {
        libScene.open<ProbeScreen>("next");
        self->replies.emplace_back(++calls);
    });
    peer.reply({{"op", 224}});
    receive(224);
    // From here on neither the timer nor the listener of the departed screen may raise the count.
    calls = 0;
    receive(224);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(current()->name, "next");
}

TEST_F(LibSceneTest, AChangeIsGivenUpWhenItsRepliesDoNotCome) {
    auto incoming = build("late", {501});
    libScene.changeInterface(city, incoming);
    // The change survives until one step short of the limit and ends exactly on it.
    driver.skip(LibScene::kPatience - 1);
    EXPECT_TRUE(incoming);
    driver.skip(1);
    EXPECT_FALSE(stage.isBusy());
    expectGivenUp(incoming);

    incoming = build("cut off", {501});
    libScene.changeInterface(city, incoming);
    peer.hangUp();
    tick();
    expectGivenUp(incoming);

    // Without a connection the requests cannot go out, so the change is given up at once, with no
    // tick or waiting.
    client.libSocket.closeSocket();
    incoming = build("never sent", {501});
    libScene.changeInterface(city, incoming);
    expectGivenUp(incoming);
}

TEST_F(LibSceneTest, NoScreenIsOrphaned) {
    const auto unused = build("unused");
    const auto skipped = build("skipped", {501});
    // A change to no screen leaves the city where it is.
    libScene.changeInterface(city, nullptr);
    libScene.changeInterface(city, skipped);
    // Replaces a change that is still waiting. When reply 502 comes for the skipped screen, it
    // must not bring that screen up.
    libScene.changeInterface(skipped, build("lobby", {421}));
    receive(502);
    EXPECT_FALSE(unused);
    EXPECT_EQ(current(), city);

    receive(422);
    EXPECT_EQ(current()->name, "lobby");
    EXPECT_FALSE(city || skipped);
}

TEST_F(LibSceneTest, AHiddenScreenLastsWhileItCanBeReturnedTo) {
    const auto detail = build("detail");
    libScene.changeInterface(city, detail, {.hidden = true});
    EXPECT_FALSE(cityTakesTaps());
    // A hidden screen may still have requests open; their replies must not disturb the one in
    // front.
    model.get(501, city, nullptr);
    receive(502);
    libScene.changeInterface(detail, libScene.lastInterface());
    EXPECT_TRUE(cityTakesTaps());
    EXPECT_FALSE(detail);

    libScene.changeInterface(city, build("mailbox"), {.hidden = true});
    // A new screen opened this way ends the chance to return, so the hidden city is destroyed and
    // there is no last screen.
    libScene.open<ProbeScreen>("another city");
    EXPECT_FALSE(city);
    EXPECT_EQ(libScene.lastInterface(), nullptr);
}

TEST_F(LibSceneTest, AnOverlayGoesWithTheScreenBeneath) {
    // An overlay appears at once, although its reply 401 has not come. The same holds below for a
    // screen put in with replaceInterface.
    libScene.overlay(build("replay", {401}));
    EXPECT_TRUE(driver.shows("replay"));
    EXPECT_FALSE(cityTakesTaps());
    libScene.removeOverlays();
    EXPECT_TRUE(cityTakesTaps());

    const auto replay = build("replay");
    libScene.overlay(replay);
    libScene.replaceInterface(build("next zone", {601}));
    EXPECT_TRUE(driver.shows("next zone"));
    EXPECT_FALSE(city || replay);
}

TEST_F(LibSceneTest, FieldsShowOnlyOnTheScreenInFront) {
    const auto form = build("form", {501});
    // The fields are made while the form is still waiting. Being watched by the form, they stay
    // hidden until it is shown.
    for (const double y : {20, 60}) form->watchNativeObject(stage.addTextField(*form, {20, y, 100, 30}));
    const auto visible = [this] { return driver.fields().size(); };
    libScene.changeInterface(city, form);
    EXPECT_EQ(visible(), 0U);
    receive(502);
    ASSERT_EQ(visible(), 2U);

    driver.fill(0, "x");
    driver.key(platform::Key::Tab);
    EXPECT_EQ(stage.keyboardFocus(), form->nativeObjects().at(1));
    // The fields end at x 120 and y 90, so this tap lands beside both and takes the focus away.
    driver.tapAt({300, 300});
    EXPECT_EQ(stage.keyboardFocus(), nullptr);

    // One flag: the second window leaves it to the first, and whichever closes first shows them.
    libScene.hideNativeObjects();
    libScene.hideNativeObjects();
    EXPECT_EQ(visible(), 0U);
    libScene.showNativeObjects();
    EXPECT_EQ(visible(), 2U);
    libScene.showNativeObjects();
    EXPECT_EQ(visible(), 2U);

    // Fields whose first the screen has hidden itself stay as they are.
    form->nativeObjects().at(0)->setVisible(false);
    libScene.hideNativeObjects();
    EXPECT_EQ(visible(), 1U);
    form->nativeObjects().at(0)->setVisible(true);
    libScene.overlay(build("replay"));
    EXPECT_EQ(visible(), 0U);
    libScene.removeOverlays();
    EXPECT_EQ(visible(), 2U);
    // The form stays alive underneath, but its fields must not show through the new screen.
    libScene.changeInterface(form, build("over it"), {.hidden = true});
    EXPECT_EQ(visible(), 0U);
}

TEST_F(LibSceneTest, ASavedViewIsRestoredForItsOwnUserOnly) {
    const auto comeBack = [this] {
        libScene.changeInterface(current(), build("map"), {.location = {.targetView = 1}});
        return std::tuple(current()->targetX, current()->targetY, current()->viewIndex);
    };
    // Leaving the city stores position and index under view 1; asking for target view 1 later
    // gives them back.
    libScene.changeInterface(
        city, build("army"),
        {.location = {.sourceView = 1, .sourceX = 300.5, .sourceY = 150, .viewIndex = 4}});
    EXPECT_THAT(comeBack(), testing::FieldsAre(300.5, 150, 4));
    // The stored view belongs to the user who left it, so for user 8 there is none and all three
    // values stay unset.
    model.setUser({{"id", 8}});
    EXPECT_THAT(comeBack(), testing::FieldsAre(std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(LibSceneTest, BoundWidgetsFollowTheirValueWhileTheyLive) {
    std::vector<Value> shown;
    Group* removed = city->ui->addGroup();
    for (const Group* widget : {city->ui->addGroup(), removed, city->ui->addGroup()}) {
        city->bindObject("gold", *widget, [&](const Value& text) { shown.push_back(text); });
    }
    removed->removeSelf();
    // Three widgets are bound and one has been removed, so 5 arrives twice. Nothing is bound to
    // silver, which is passed over.
    city->setValue({{"gold", 5}, {"silver", 6}});
    EXPECT_THAT(shown, ElementsAre(Value(5), Value(5)));
}

}  // namespace
}  // namespace kingdoms
