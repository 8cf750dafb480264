/*
 * Checks lists, the pager, plain scrollers, draggable maps and paged views by sending touches and
 * comparing content offsets and reported events. List tests start from rows(), whose handlers
 * write clicks and changes into one list, so their order can be checked too. Scrolled content
 * moves to negative offsets, down to viewport size less content size, and many expected values
 * follow from that sum. Some tests put pointer inputs straight into the window's queue, because
 * they need several of them handled within a single frame.
 */
#include "ui/UiFixture.h"
#include "ui/widgets/LibDragPage.h"

namespace kingdoms {
namespace {

class ScrollTest : public UiFixture {
protected:
    using UiFixture::UiFixture;

    /// Rows 200 by 40 in a viewport 120 high at (30, 60).
    ListOptions<int> rows(std::vector<int> data) {
        // The number after "from" is the old index, counted from 1, not the old row's data. It is
        // left out when the event carries no old index, as for a new list's first selection.
        const auto report = [this](std::string what) {
            return [this, what](const ListEvent<int>& event) {
                heard.push_back(what + std::to_string(event.data) +
                                (event.oldIndex ? " from " + std::to_string(*event.oldIndex) : ""));
            };
        };
        return {.parent = ui,
                .x = 30,
                .y = 60,
                .width = 200,
                .height = 120,
                .cellWidth = 200,
                .cellHeight = 40,
                .data = std::move(data),
                .selectable = true,
                .renderer =
                    [](ListItem* cell, int entry) {
                        cell->addRect({0, 0, 200, 40}, {});
                        cell->addSelectedObject(cell->addText("chosen " + std::to_string(entry), {}));
                        cell->tip = "tip";
                    },
                .clickHandler = report("click "),
                .changeHandler = report("change ")};
    }
};

TEST_F(ScrollTest, AListBothScrollsAndClicks) {
    const auto* list = libUI.newList(rows({1, 2, 3, 4, 5, 6}));
    // With no selectedIndex given, a new list selects its first row and reports it. Taking the
    // note here keeps it out of later checks.
    EXPECT_THAT(takeHeard(), ElementsAre("change 1"));

    // An item measures the move from its own position, so it gives its press up at the first move
    // and the list follows the finger instead.
    driver.press({100, 160});
    driver.moveTo({101, 159});
    driver.moveTo({101, 150});
    driver.release({101, 150});
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(list->scroller()->contentBox()->y(), -10);
    // The content stands 10 units up, so y 160 is 160 - 60 + 10 = 110 down the list, in row 3 (80
    // to 120). The second tap finds the row already selected and gives a click without a change.
    driver.tapAt({100, 160});
    driver.tapAt({100, 160});
    EXPECT_THAT(takeHeard(), ElementsAre("click 3", "change 3 from 1", "click 3"));
    EXPECT_THAT(driver.texts(), ElementsAre("chosen 3"));
    driver.wait(500);
    EXPECT_EQ(stage.scheduler().nextDue(), std::nullopt) << "a tapped list must come to rest";

    // Six rows of 40 less the viewport's 120 leave 120 to scroll, so the 170 unit drag stops
    // there. Row 3 now lies at y 20 to 60, above the viewport, where a tap must not reach it.
    driver.drag({100, 170}, {100, 0});
    EXPECT_EQ(list->scroller()->contentBox()->y(), -120);
    driver.tapAt({100, 40});
    EXPECT_THAT(heard, IsEmpty());
    driver.tapAt({100, 160});
    EXPECT_THAT(heard, ElementsAre("click 6", "change 6 from 3"));
}

TEST_F(ScrollTest, ItemsFillTheGridInOrder) {
    ListOptions<int> options = rows({1, 2, 3, 4});
    options.cellWidth = 45;
    options.cellHeight = 38;
    options.columns = 3;
    options.gapX = 4;
    options.gapY = 1;
    // With 0 nothing is selected at creation and nothing is reported, so the later "change 7" has
    // no old index.
    options.selectedIndex = 0;
    auto* list = libUI.newList(options);
    // Added items go on in the row the first four left open. Steps are 45 + 4 = 49 across and 38 +
    // 1 = 39 down, which puts item 5, second in the second row, at (49, 39).
    list->addItems({5, 6, 7});
    EXPECT_EQ(list->item(3)->position(), Point(98, 0));
    EXPECT_EQ(list->item(5)->position(), Point(49, 39));
    EXPECT_EQ(list->item(7)->position(), Point(0, 78));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(list->setSelectedIndex(8));
    EXPECT_TRUE(list->setSelectedIndex(7));
    EXPECT_THAT(heard, ElementsAre("change 7"));
}

TEST_F(ScrollTest, AReplacedItemIsBuiltAsAtCreation) {
    auto* list = libUI.newList(rows({1, 2, 3}));
    list->setSelectedIndex(2);
    EXPECT_THAT(takeHeard(), ElementsAre("change 1", "change 2 from 1"));
    // Replacing the selected row brings it back unselected and without an event; index 9 is past
    // the end and changes nothing.
    list->updateItem(20, 2);
    list->updateItem(90, 9);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(driver.texts(), IsEmpty());

    // The first row is selected when it is built, and that holds for its replacement too: a change
    // is reported, with no old index.
    list->updateItem(10, 1);
    EXPECT_THAT(heard, ElementsAre("change 10"));
    EXPECT_THAT(driver.texts(), ElementsAre("chosen 10"));
    EXPECT_EQ(*list->selectedData(), 10);
}

TEST_F(ScrollTest, AClickMayRemoveItsListAndAnEmptyListIsHarmless) {
    ListOptions<int> options = rows({1, 2, 3, 4});
    ListBase* list = nullptr;
    // The handler reads the pointer when a row is clicked, so it can be stored before newList has
    // returned the list.
    options.clickHandler = [&] {
        list->cleanUp();
        list->removeSelf();
    };
    list = libUI.newList(options);
    driver.press({100, 120});
    driver.wait(600);
    EXPECT_TRUE(driver.shows("tip"));
    // A click is told before its change. As this one takes the list away, no change to row 2
    // follows, and the open tip goes too.
    driver.release({100, 120});
    EXPECT_THAT(driver.texts(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("change 1"));

    libUI.newList(rows({}))->cleanUp();
    EXPECT_EQ(libUI.newList({.parent = ui, .data = {1, 2}})->itemCount(), 0);
}

TEST_F(ScrollTest, APassiveListLeavesTouchesToItsButtons) {
    ListOptions<int> options = rows({1, 2, 3, 4, 5});
    options.selectable = false;
    options.renderer = [this](ListItem* cell, int entry) {
        libUI.newButton({.parent = cell, .x = 45, .y = 20, .text = entry, .onRelease = note("button")});
    };
    const auto* list = libUI.newList(options);
    driver.tap("2");
    // Five rows leave 200 - 120 = 80 to scroll. The drag starts on a button, which must give up
    // its press: the one "button" heard comes from the tap.
    driver.drag(driver.centerOf("3"), {75, 20});
    EXPECT_THAT(heard, ElementsAre("button"));
    EXPECT_LT(list->scroller()->contentBox()->y(), -70);
}

TEST_F(ScrollTest, APagerAsksAtTheEndOfTheList) {
    using Asks = Pager::Asks;
    // What two visits to the end ask for while nothing arrives, then what is asked after a
    // refusal. One mode repeats page 2 until it comes; the other counts its asks, 2 then 3, and a
    // refusal takes it back to 2. With 0 or 1 pages in total nothing is asked.
    struct Case {
        Asks asks;
        int totalPages;
        std::vector<std::string> twoEnds;
        std::vector<std::string> afterARefusal;
    };
    const Case cases[] = {
        {Asks::AfterTheLastThatCame, 3, {"page 2", "page 2"}, {"page 2"}},
        {Asks::AtEveryEndCounted, 3, {"page 2", "page 3"}, {"page 2"}},
        {Asks::AfterTheLastThatCame, 0, {}, {}},
        {Asks::AtEveryEndCounted, 1, {}, {}},
    };
    for (const Case& test : cases) {
        Pager pager([this](int page) { heard.push_back("page " + std::to_string(page)); }, test.asks);
        ListOptions<int> options = rows({1, 2, 3, 4});
        options.selectable = false;
        options.scrollerChange = pager.scrollerChange();
        auto* list = libUI.newList(options);
        // The first drag pulls the list off its end, so that the second arrives there anew even
        // when the list already stood at it.
        const auto scrollToEnd = [&] {
            driver.drag({100, 70}, {100, 100});
            driver.drag({100, 175}, {100, 0});
        };
        pager.arrived(1, test.totalPages);
        scrollToEnd();
        scrollToEnd();
        EXPECT_EQ(takeHeard(), test.twoEnds) << test.totalPages;
        pager.failed();
        scrollToEnd();
        EXPECT_EQ(takeHeard(), test.afterARefusal) << test.totalPages;

        // The last page has now come. Two more rows make the travel 240 - 120 = 120, and reaching
        // the new end asks for nothing.
        pager.arrived(test.totalPages, test.totalPages);
        list->addItems({5, 6});
        scrollToEnd();
        EXPECT_EQ(list->scroller()->contentBox()->y(), -120);
        EXPECT_THAT(takeHeard(), IsEmpty()) << "nothing after the last page";
        // The list was given the pager's callback and the pager dies with this round, so the list
        // goes first. That also clears the place for the next one.
        list->removeSelf();
    }
}

TEST_F(ScrollTest, AScrollerReportsItsOffsetAndOnlyScrollsWhatOverflows) {
    ScrollEvent last;
    Scroller* scroller =
        libUI.simpleScroller({.parent = ui,
                              .width = 300,
                              .height = 200,
                              .content = block({300, 500}),
                              .scrollerChange = [&](const ScrollEvent& event) { last = event; }});
    // The limit is content less viewport: 0 across, hence no bar there, and 500 - 200 = 300 down.
    // The bar's length is 200 * 200 / 500 = 80.
    EXPECT_EQ(scroller->getScrollLimit(), Rect(0, 0, 0, 300));
    EXPECT_EQ(scroller->vScroller()->contentBounds(), Rect(300, 0, 4, 80));
    EXPECT_EQ(scroller->hScroller(), nullptr);
    // The drag starts at y 250, below the 200 high viewport, so it must not scroll.
    driver.drag({100, 250}, {100, 100});
    EXPECT_EQ(scroller->contentBox()->y(), 0);

    scroller->scroll(Axis::Vertical, 300);
    EXPECT_TRUE(last.value == 300 && last.isAtEnd() && last.direction == ScrollEvent::Direction::Down);
    EXPECT_EQ(scroller->vScroller()->contentBounds().bottom(), 200);
    driver.drag({100, 50}, {100, 100});
    EXPECT_NEAR(last.value, 250, 0.01);
    EXPECT_EQ(last.direction, ScrollEvent::Direction::Up);

    // Beyond the end the bar goes on past the viewport's edge, and the report stops at the end; a step back
    // that stays beyond it is still told, against the offset of the last move.
    scroller->scroll(Axis::Vertical, 330);
    // 330 of 300 is 1.1 times the bar's travel of 200 - 80 = 120, so its lower end comes to 80 +
    // 132 = 212.
    EXPECT_NEAR(scroller->vScroller()->contentBounds().bottom(), 80 + 1.1 * 120, 0.01);
    EXPECT_TRUE(last.value == 300 && last.direction == ScrollEvent::Direction::Down);
    last = {};
    scroller->scroll(Axis::Vertical, 310);
    EXPECT_TRUE(last.value == 300 && last.direction == ScrollEvent::Direction::Up);
    scroller->scroll(Axis::Vertical, 250);

    // Rebuilt bars stand at the start of their travel, and their first report counts from 0.
    scroller->content()->child(0)->setHeight(1000);
    scroller->refreshScrollLimit();
    EXPECT_EQ(scroller->vScroller()->contentBounds(), Rect(300, 0, 4, 40));
    EXPECT_EQ(scroller->vScroller()->alpha(), 0.2);
    // The content stood at 250, from where 240 would be a step up; counted from 0 it is a step
    // down.
    scroller->scroll(Axis::Vertical, 240);
    EXPECT_EQ(last.value, 240);
    EXPECT_EQ(last.direction, ScrollEvent::Direction::Down);

    // Shorter content is brought back within its new limits at once.
    scroller->content()->child(0)->setHeight(150);
    scroller->refreshScrollLimit();
    EXPECT_EQ(scroller->contentBox()->y(), 0);
    driver.drag({100, 100}, {100, 20});
    EXPECT_EQ(scroller->contentBox()->y(), 0);
    EXPECT_EQ(scroller->vScroller(), nullptr);
}

TEST_F(ScrollTest, TheLimitsComeFromTheContentsSizeAndEachBarGoesOutWithItsAxis) {
    Group* content = block({600, 500});
    // Moved down by 20 the content ends at 520, yet the limit stays 500 - 200 = 300: its size
    // counts, not its position.
    content->child(0)->setPosition({0, 20});
    Scroller* scroller =
        libUI.simpleScroller({.parent = ui, .width = 300, .height = 200, .content = content});
    EXPECT_EQ(scroller->getScrollLimit(), Rect(0, 0, 300, 300));

    // A fling down the page: the bar across goes out at once, the other one lights up while it coasts.
    driver.fling({100, 150}, {100, 50});
    driver.wait(200);
    const double across = scroller->hScroller()->alpha();
    const double down = scroller->vScroller()->alpha();
    driver.wait(50);
    EXPECT_LT(scroller->hScroller()->alpha(), across);
    EXPECT_GT(scroller->vScroller()->alpha(), down);
    driver.wait(3000);
    EXPECT_EQ(scroller->vScroller()->alpha(), 0);
}

TEST_F(ScrollTest, ContentKeepsUpWithSeveralMovesInOneFrame) {
    const Scroller* scroller =
        libUI.simpleScroller({.parent = ui, .width = 300, .height = 200, .content = block({300, 500})});
    driver.press({100, 150});
    // A single frame meets all three moves. The content must follow the whole 30 units from 150 to
    // 120, not just the last 10.
    for (const int y : {140, 130, 120}) {
        platform.window().inputs.push_back(
            platform::PointerInput{Phase::Moved, 0, stage.toPixels().map(Point{100, y})});
    }
    driver.frame();
    EXPECT_EQ(scroller->contentBox()->y(), -30);
    driver.moveTo({100, 110});
    EXPECT_EQ(scroller->contentBox()->y(), -40);
}

TEST_F(ScrollTest, AMapCoastsAndBounces) {
    MapViewport* map = libUI.scrollableContainer(block({1440, 320}));
    const Group* box = map->contentBox();
    // The map is 320 high and has no travel downwards, so just the 60 across counts. Coasting adds
    // 0.6 * 16.7 * 9, about 90, which brings it near -150, give or take 25.
    driver.fling({300, 160}, {240, 100});
    EXPECT_NEAR(box->x(), -60, 0.01);
    driver.wait(1500);
    EXPECT_NEAR(box->x(), -60 - 0.6 * 16.7 * 9, 25);
    EXPECT_EQ(box->y(), 0);

    driver.fling({100, 160}, {200, 160}, 50);
    driver.waitUntil([&] { return box->x() > 0; }, 500);
    driver.wait(450);
    EXPECT_EQ(box->x(), 0);

    // A press that cuts the bounce short leaves the map where it caught it, until it is dragged.
    map->contentBox()->setPosition({-150, 0});
    driver.fling({100, 160}, {200, 160}, 50);
    driver.waitUntil([&] { return box->x() > 0; }, 500);
    driver.press({240, 160});
    driver.release({240, 160});
    const double beyond = box->x();
    driver.wait(500);
    EXPECT_GT(beyond, 0);
    EXPECT_EQ(box->x(), beyond);
    // The drag asks for 10 units further right, but dragging keeps within the limits, so the map
    // lands on 0.
    driver.drag({240, 160}, {250, 160});
    EXPECT_EQ(box->x(), 0);

    driver.fling({400, 160}, {200, 160});
    driver.wait(50);
    driver.press({240, 160});
    const double caught = box->x();
    driver.wait(300);
    EXPECT_EQ(box->x(), caught);
}

TEST_F(ScrollTest, AnEdgeMetAcrossStopsTheMapBeforeItMovesDown) {
    const Group* box = libUI.scrollableContainer(block({1440, 800}))->contentBox();
    driver.drag({100, 100}, {40, 40});
    // The drag left the map at (-60, -60) and the fling brings it to (-10, -10), so the edge
    // across is 10 units away when coasting starts. Meeting it stops the whole map: y keeps the
    // value it had at release.
    driver.fling({100, 100}, {150, 150}, 50);
    const double down = box->y();
    driver.wait(600);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->y(), down);
}

TEST_F(ScrollTest, AMapHeldAtItsEdgeIsReleasedWithoutSpeed) {
    MapViewport* map = libUI.scrollableContainer(block({1440, 320}));
    Group* box = map->contentBox();
    // The edge is at 480 - 1440 = -960, 20 units on. The move to 200 asks for far more and is cut
    // off there; speed taken from it would carry the map on after the release.
    box->setPosition({-940, 0});
    driver.press({300, 160});
    driver.moveTo({290, 160});
    driver.moveTo({280, 160});
    // The last move runs into the edge and the finger lifts before the next frame measures the speed.
    for (const Phase phase : {Phase::Moved, Phase::Ended}) {
        platform.window().inputs.push_back(
            platform::PointerInput{phase, 0, stage.toPixels().map(Point{200, 160})});
    }
    driver.frame();
    EXPECT_EQ(box->x(), -960);
    driver.wait(100);
    EXPECT_EQ(box->x(), -960);
}

TEST_F(ScrollTest, AMapsButtonTakesTapsAndHandsOverDrags) {
    Group* content = block({1440, 800});
    libUI.newButton({.parent = content, .x = 700, .y = 400, .text = "hall", .onRelease = note("hall")});
    screen->sc = libUI.scrollableContainer(content);
    screen->centerPosition(700, 400);
    EXPECT_NEAR(driver.centerOf("hall").x, 240, 0.01);

    // The press lands on the button, yet the map holds the focus until the release clears it. The
    // tap still reaches the button, while the later drag moves the map and adds no second "hall".
    driver.press(kContentCenter);
    EXPECT_EQ(libUI.lastFocusObject.get(), screen->sc.get());
    driver.release(kContentCenter);
    EXPECT_FALSE(libUI.lastFocusObject);
    driver.wait(200);
    driver.drag(kContentCenter, {140, 160});
    EXPECT_NEAR(driver.centerOf("hall").x, 140, 0.01);
    EXPECT_THAT(heard, ElementsAre("hall"));

    // A point far outside is brought to the nearest allowed position. This call slides there in
    // 300 ms, hence the wait; the next one lands at once.
    screen->sc->centerPosition(5000, 5000, true, 300);
    driver.wait(350);
    EXPECT_EQ(screen->sc->contentBox()->position(), Point(480 - 1440, 360 - 800));
    screen->sc->centerPosition(0, 0);
    EXPECT_EQ(screen->sc->contentBox()->position(), Point());
}

TEST_F(ScrollTest, AMapThatFitsStaysPut) {
    // 480 fits exactly and leaves no travel; 481 leaves a single unit, so the drag ends at 480 -
    // 481 = -1.
    for (const int width : {480, 481}) {
        MapViewport* map = libUI.scrollableContainer(block({width, 360}));
        driver.drag({300, 200}, {200, 100});
        EXPECT_EQ(map->contentBox()->position(), Point(480 - width, 0));
        map->centerPosition(400, 300);
        EXPECT_EQ(map->contentBox()->position().y, 0);
    }
}

class TabletScrollTest : public ScrollTest {
protected:
    TabletScrollTest() : ScrollTest({.windowSize = {1024, 768}, .deviceModel = "iPad"}) {}
};

TEST_F(TabletScrollTest, ATallMapReachesTheTopOfTheScreen) {
    MapViewport* map = libUI.scrollableContainer(block({1000, 800}));
    map->centerPosition(0, 0);
    // In the default window the same call brings the map's corner to 0; here the screen begins 20
    // units higher.
    EXPECT_NEAR(map->contentBox()->y(), -20, 0.5);
}

TEST_F(ScrollTest, PagesTurnBeyondFortyUnits) {
    const std::vector<Group*> pages{block({480, 320}), block({960, 320})};
    auto* view = ui->add<LibDragPage>(DragPageOptions{
        .pages = pages, .onPageChange = [this](int page) { heard.push_back(std::to_string(page)); }});
    EXPECT_EQ(pages[1]->scaleX(), 0.5);

    // In turn: 200 finds no page before the first, -40 is not beyond forty, -41 turns to page 2,
    // -200 finds no page after it and 40 is again too short. Pages are placed by their centres, so
    // the one in view stands at 240.
    for (const int distance : {200, -40, -41, -200, 40}) driver.drag({240, 160}, {240 + distance, 160});
    driver.wait(100);
    EXPECT_THAT(takeHeard(), ElementsAre("2"));
    EXPECT_EQ(pages[0]->x(), -240);
    EXPECT_EQ(pages[1]->x(), 240);

    view->jumpToImage(1);
    view->cleanUp();
    driver.drag({240, 160}, {40, 160});
    EXPECT_THAT(heard, ElementsAre("1"));
    EXPECT_EQ(pages[0]->x(), 240);
}

TEST_F(ScrollTest, OnlyThePagedViewBuiltLastTurnsAndAMoveStopsOnlyTheLastSlide) {
    const std::vector<Group*> first{block({480, 320}), block({480, 320})};
    auto* older = ui->add<LibDragPage>(
        DragPageOptions{.pages = first, .onPageChange = [this](int) { heard.push_back("first"); }});
    const std::vector<Group*> pages{block({480, 320}), block({480, 320}), block({480, 320})};
    auto* view = ui->add<LibDragPage>(
        DragPageOptions{.pages = pages, .onPageChange = [this](int) { heard.push_back("last"); }});
    // Lying on top does not help the older view: the drag still goes to the one built last.
    older->toFront();
    driver.drag({240, 160}, {100, 160});
    EXPECT_THAT(takeHeard(), ElementsAre("last"));
    EXPECT_EQ(first[0]->x(), 240);

    // Mid-slide, a move stops the page coming in; the page going out slides on to its end.
    driver.press({240, 160});
    driver.moveTo({200, 160});
    driver.release({100, 160});
    driver.wait(50);
    driver.press({240, 160});
    driver.moveTo({239, 160});
    const double incoming = pages[2]->x();
    driver.wait(500);
    EXPECT_EQ(pages[1]->x(), -240);
    EXPECT_EQ(pages[2]->x(), incoming);

    // The settling that follows: cancelTween only remembers it, and stops it at the next call.
    driver.release({239, 160});
    view->cancelTween();
    driver.wait(50);
    EXPECT_NE(pages[2]->x(), incoming);
    view->cancelTween();
    const double stopped = pages[2]->x();
    driver.wait(500);
    EXPECT_NE(stopped, 240);
    EXPECT_EQ(pages[2]->x(), stopped);
}

}  // namespace
}  // namespace kingdoms
