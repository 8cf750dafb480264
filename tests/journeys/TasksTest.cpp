#include <climits>

#include "data/protocol.h"
#include "scenes/tasks/tasks/SceneTaskList.h"
#include "standin/areas/tasks/EventsArea.h"
#include "standin/areas/tasks/TasksArea.h"
#include "standin/rules.h"
#include "support/Journey.h"

namespace kingdoms {
namespace {

using namespace protocol;
using taskParts::Tab;

class TasksJourney : public Journey {
protected:
    /// Opens a row of the daily list, from 0, and returns what the server said of it.
    Value openDaily(int row, const std::function<void(const Value& reply)>& change = {}) {
        Value entry;
        // Registered before the list is opened, because opening it sends the request. `entry` is
        // filled as the reply passes through, so it holds the row by the time its name is tapped.
        rewriteNext(S_TASK_DAILYTASKLIST, [&](const Value& reply) {
            entry = reply["userTasks"].at(row);
            if (change) change(reply);
        });
        open<SceneTaskList>(Tab::Daily);
        // An entry has two ids that must not be mixed: `taskId` finds the task in the tables,
        // while `id` is what the requests carry.
        tap(tables.dailyTaskTable.find(entry["taskId"])->name);
        return entry;
    }

    void closeTip() { tapAt({5, 5}); }

    /// The light and the dark stars that `count` is drawn as.
    static std::pair<int, int> starsOf(int count) { return {count / 2, count % 2}; }
    // Adds up the star pictures below `root`, depth first. A comparison counts as 0 or 1, and a
    // node that is neither an image nor a group adds nothing.
    static std::pair<int, int> starsIn(const Node& root) {
        std::pair<int, int> stars;
        if (const auto* image = dynamic_cast<const Image*>(&root)) {
            stars.first += image->path() == "image/task/star_light.png";
            stars.second += image->path() == "image/task/star_dark.png";
        } else if (const auto* group = dynamic_cast<const Group*>(&root)) {
            for (const Node* child : group->children()) {
                const auto [light, dark] = starsIn(*child);
                stars.first += light;
                stars.second += dark;
            }
        }
        return stars;
    }
};

TEST_F(TasksJourney, TheFirstTaskIsCompletedFromItsRow) {
    standin::Player& player = startInCity(1);
    open<SceneTaskList>();
    // A player started at 1 has neither tab yet; the later tests start at 10 or 12, where the
    // lists open.
    EXPECT_FALSE(shows("task_daily"));
    EXPECT_FALSE(shows("task_event"));
    EXPECT_EQ(model.newbie, tables.guideMarker(6));
    picture("SceneTaskList-guide");
    tapAt({240, 70});
    tap("returnButton");
    tapAt({230, 90});
    tap("upgradeButton");
    tap("city_menu_tasks");

    // Read before the claim, since `player` changes with the server and is 100 higher once the
    // claim is through.
    const int silver = player.user.currSilver;
    tap("completeButton", 0);
    // The claim names the server's record of main task 100001, not the table id, and carries the
    // tutorial step along. The client has to stand at the same 18 afterwards.
    expectRequest(C_TASK_COMPLETE,
                  {{"taskId", standin::TasksArea::mainTaskRecord(100001)}, {"guideSteps", 18}});
    EXPECT_TRUE(waitFor(_("task_complete", {{"num", 100}})));
    EXPECT_EQ(player.user.currSilver, silver + 100);
    EXPECT_EQ(model.tutorialStep(), 18);
}

TEST_F(TasksJourney, AMainTaskIsCompletedFromItsDetailAndItsRowStaysSelected) {
    standin::Player& player = startInCity(12);
    // The deeds are recorded before the list is opened, so it arrives with tasks ready to be
    // claimed.
    world().record(player, standin::Deed::TrainHero);
    world().record(player, standin::Deed::WearGear);
    tap("city_menu_tasks");
    picture("SceneTaskList");
    tap(tables.mainTaskTable.find(100002)->name);
    tapOk();
    expectRequest(C_TASK_COMPLETE, {{"taskId", standin::TasksArea::mainTaskRecord(100002)}});
    closeTip();
    // The height of the mark shows that the selection outlasted both the claim and the closing of
    // the tip.
    EXPECT_EQ(centerOf("image/task/selectedRow.png", 4).y, 113);
    tap("completeButton", 0);
    closeTip();
    picture("MainTaskPage");

    tap(tables.mainTaskTable.find(100006)->name);
    picture("SceneTask-main");
    tap("gearReward");
    EXPECT_TRUE(shows(tables.gearTypes.find(1014)->name));
}

TEST_F(TasksJourney, FillerRowsDoNothingWhenTapped) {
    startInCity(12);
    for (const Tab tab : {Tab::Main, Tab::Hot}) {
        // An empty reply leaves nothing but filler rows. The reply to the hot list is addressed as
        // the number of its request plus one.
        replaceNext(tab == Tab::Main ? S_TASK_LIST : C_TASK_HOTTASKLIST + 1, {});
        open<SceneTaskList>(tab);
        wait(600);
        // If a row were selected already, the check after the tap would prove nothing.
        ASSERT_TRUE(findAll("image/task/selectedRow.png").empty());
        // 2.5 row heights below the top of the list is the middle of the third row.
        tapAt({240, taskParts::kListArea.y + taskParts::kRowHeight * 2.5});
        EXPECT_TRUE(findAll("image/task/selectedRow.png").empty()) << "a filler row takes no selection";
        EXPECT_EQ(screenName(), "SceneTaskList");
    }
}

TEST_F(TasksJourney, DailyTasksAreRefreshedCancelledBoughtAndEarned) {
    standin::Player& player = startInCity(10);
    const int gold = player.user.goldCoin;
    open<SceneTaskList>(Tab::Daily);
    tap("image/button/refreshBtn.png");
    expectRequest(C_TASK_DAILYREFRESH);
    // `gold` was read before the refresh, so the amount on screen has to be lower by the price of
    // one refresh.
    EXPECT_TRUE(
        shows(std::to_string(gold - *standin::goldPrice(tables, data::staticInfo::ID_REFRESH_DAILYTASK))));

    // Row 0 is accepted, cancelled, accepted again and finished for gold. The list is opened anew
    // between the steps, and the same `id` stays valid through them.
    const Value first = openDaily(0);
    tap("button_accept");
    expectRequest(C_TASK_DAILYACCEPT, {{"taskId", first["id"]}});
    openDaily(0);
    tap("button_cancel");
    expectRequest(C_TASK_DAILYCANCEL, {{"taskId", first["id"]}});
    openDaily(0);
    tap("button_accept");
    openDaily(0);
    tap("task_forceFinish");
    expectRequest(C_TASK_DAILYFORCEFINISH, {{"taskId", first["id"]}});

    const Value second = openDaily(1);
    tap("button_accept");
    picture("DailyTaskPage");
    openDaily(1);
    picture("SceneTask-daily");
    const data::DailyTask& task = *tables.dailyTaskTable.find(second["taskId"]);
    // A task of 3 stars gives 10 * 2 * (2 + 3) = 100. The star is the one in the table; the star
    // of the list's entry can differ.
    const int reward = 10 * 2 * (2 + task.star);
    EXPECT_TRUE(shows(std::to_string(reward)));

    const int exploit = player.user.exploit;
    // The task asks for as many deeds as its table row has stars, so this one call completes it.
    world().record(player, world().taskRules().daily.find(task.id)->deed, task.star);
    openDaily(1);
    tapOk();
    expectRequest(C_TASK_DAILYCOMPLETE, {{"taskId", second["id"]}});
    // The task finished for gold and the one earned by deeds both count towards the six.
    EXPECT_TRUE(shows("2/6"));
    EXPECT_EQ(model.getUser()["exploit"].asInt(), exploit + reward);
}

TEST_F(TasksJourney, ADailyRowShowsItsOwnStarsAndTheDetailItsTasks) {
    startInCity(10);
    Value entries;
    rewriteNext(S_TASK_DAILYTASKLIST, [&](const Value& reply) {
        entries = reply["userTasks"];
        // The header draws this record with the same star pictures as the rows; at 0 it adds none.
        reply["userExtend"].set("taskDailyStar", 0);
    });
    open<SceneTaskList>(Tab::Daily);
    ASSERT_GT(entries.size(), 0U);
    for (const Value& entry : entries.items()) {
        const data::DailyTask& task = *tables.dailyTaskTable.find(entry["taskId"]);
        ASSERT_NE(entry["star"].asInt(), task.star) << "the two stars must differ to be told apart";
        // The name is a text somewhere inside its row. Climbing to the nearest ListItem limits the
        // count to that row, as the stars of its neighbours would otherwise be added. The climb
        // ends in null if there is no such parent.
        Node* row = find(task.name);
        while (row && !dynamic_cast<ListItem*>(row)) row = row->parent();
        ASSERT_TRUE(row) << task.name;
        EXPECT_EQ(starsIn(*row), starsOf(entry["star"].asInt())) << task.name;
    }

    const data::DailyTask& first = *tables.dailyTaskTable.find(entries.at(0)["taskId"]);
    tap(first.name);
    tap("button_accept");
    EXPECT_TRUE(shows("0/" + std::to_string(first.star) + _("task_time"))) << "the row's count";
    tap(first.name);
    // The row drew the star of the entry, but the detail draws that of the table, the same number
    // that stands behind the slash in the count.
    EXPECT_EQ(starsIn(*libScene.newInterface()->ui), starsOf(first.star));
    EXPECT_TRUE(shows("0/" + std::to_string(first.star) + _("task_time")));
}

TEST_F(TasksJourney, ADailyTaskFinishedAtOnceCostsTheListsPriceWhenThereIsNoOther) {
    startInCity(10);
    // With this row gone from the client's price list, the price has to come from the reply. The
    // fraction in 7.5 must survive on screen.
    std::erase_if(model.consume_statics,
                  [](const data::PriceRow& row) { return row.id == data::staticInfo::ID_FINISH_DAILYTASK; });
    const auto withPrice = [](const Value& reply) { reply.set("quickFinishGold", 7.5); };
    // A rewrite serves one reply, so the price is handed over at both openings.
    openDaily(0, withPrice);
    tap("button_accept");
    openDaily(0, withPrice);
    EXPECT_TRUE(shows("7.5"));
}

TEST_F(TasksJourney, EventPointsEarnARankAndAReward) {
    standin::Player& player = startInCity(12);
    const data::Event& event = world().area<standin::EventsArea>().currentEvent();
    open<SceneTaskList>(Tab::Event);
    // Without points the rank is a dash, and the collect button must send nothing.
    EXPECT_TRUE(shows("-"));
    EXPECT_TRUE(shows(_("task_requirePoints", {{"num", event.pointsLimit}})));
    tap("task_collect");
    expectNoRequest(C_TASK_ACTIVITYCOLLECT);

    const standin::EventRule& rule = world().area<standin::EventsArea>().currentRule();
    // The division gives the number of deeds. It reaches the limit exactly when pointsPerDeed
    // divides pointsLimit; with a remainder the points would fall short and nothing could be
    // collected.
    world().record(player, rule.deed, event.pointsLimit / rule.pointsPerDeed);
    tap("task_viewOthers");
    picture("SceneTaskRank");
    tap("returnButton");
    picture("EventPage");
    // Two taps in a row may send one claim.
    tap("task_collect");
    tap("task_collect");
    EXPECT_EQ(allSent(C_TASK_ACTIVITYCOLLECT).size(), 1U);

    refuseNext(S_TASK_ACTIVITY, 1);
    open<SceneTaskList>(Tab::Event);
    acceptDialog("exception_1324001");
    tap("task_viewOthers");
    EXPECT_TRUE(shows("image/task/buildingIcon.png")) << "the ranking of the visit before";
}

TEST_F(TasksJourney, AHotTaskIsClaimedOnce) {
    const standin::Player& player = startInCity(12);
    open<SceneTaskList>(Tab::Hot);
    picture("HotTaskPage");
    // The row at y 113 is an unfinished task, whose OK button sends nothing. The row at y 73 is
    // finished and can be claimed.
    tapAt({150, 113});
    picture("SceneHotTask-unfinished");
    tapOk();
    expectNoRequest(C_TASK_HOTCOMPLETE);
    tap("returnButton");

    tapAt({150, 73});
    picture("SceneHotTask");
    tap("gearReward");
    tap("image/gear/pic.png");
    const std::size_t gear = player.gear.size();
    tapOk();
    expectRequest(C_TASK_HOTCOMPLETE, {{"eventId", 1}});
    EXPECT_TRUE(waitFor("hottask_gained"));
    EXPECT_EQ(player.gear.size(), gear + 1);
    closeTip();
    // The button still reacts after the claim, but the server refuses a second one and the refusal
    // appears as a dialog.
    tapOk();
    acceptDialog("exception_1332003");
}

TEST_F(TasksJourney, ALongHotTaskTitleIsCutShortOfTheButtonAndTheScreensEdge) {
    startInCity(12);
    const std::string title = "ภารกิจพิเศษฉลองครบรอบหนึ่งปีแห่งอาณาจักร รวบรวมกองทัพให้ยิ่งใหญ่ที่สุดในแผ่นดิน";
    // Built with the same function and limit that the screen has to use, so the text is found if
    // the cut matches to the letter.
    const std::string shown = Utils::cutTheWord(title, 40, /*addDots=*/true);
    rewriteNext(C_TASK_HOTTASKLIST + 1,
                [&](const Value& reply) { reply["eventInfos"].at(0).set("title", title); });
    open<SceneTaskList>(Tab::Hot);
    picture("HotTaskPage-longTitle");
    const Node* inRow = find(shown);
    ASSERT_TRUE(inRow);
    // In the row the title must end before the button; on the plate of the detail it must stay
    // between 0 and kContentWidth.
    EXPECT_LT(inRow->contentBounds().right(), find("completeButton")->contentBounds().x);

    tap(shown);
    picture("SceneHotTask-longTitle");
    const Node* onPlate = find(shown);
    ASSERT_TRUE(onPlate);
    EXPECT_GE(onPlate->contentBounds().x, 0);
    EXPECT_LE(onPlate->contentBounds().right(), kContentWidth);
}

TEST_F(TasksJourney, ALongNameInTheEventRankingStopsShortOfThePoints) {
    startInCity(12);
    const std::string name = "พญาเสือทองคำ";  // as long as a character's name may be
    // The points and their unit form one text, whose left edge is the limit for the name.
    const std::string points = "2485760" + _("task_jifen");
    rewriteNext(S_TASK_ACTIVITY, [&](const Value& reply) {
        reply.set("orderList", Value::array({{{"order", 1}, {"userName", name}, {"integle", 2485760}}}));
    });
    open<SceneTaskList>(Tab::Event);
    tap("task_viewOthers");
    picture("SceneTaskRank-longName");
    const Node* shown = find(name);
    ASSERT_TRUE(shown);
    EXPECT_LT(shown->contentBounds().right(), find(points)->contentBounds().x);

    // A server may hold longer names than a player can type: they are cut.
    const std::string longer = "พญาเสือทองคำแห่งเขาหลวงใหญ่ผู้พิชิตแดนเหนือทั้งปวง";
    // Going back and opening the ranking again fetches the event anew, so the longer name has to
    // be in place before the return button is tapped.
    rewriteNext(S_TASK_ACTIVITY, [&](const Value& reply) {
        reply.set("orderList", Value::array({{{"order", 1}, {"userName", longer}, {"integle", 2485760}}}));
    });
    tap("returnButton");
    tap("task_viewOthers");
    const Node* cut = find(Utils::cutTheWord(longer, 20, /*addDots=*/true));
    ASSERT_TRUE(cut) << describe();
    EXPECT_LT(cut->contentBounds().right(), find(points)->contentBounds().x);
}

TEST_F(TasksJourney, TheWeeklyRecordStaysLeftOfTheGoldHoweverLong) {
    const int gold = startInCity(10).user.goldCoin;
    // The rows use the same star pictures as the header. A star that starts lower than this
    // belongs to a row and is not counted.
    constexpr double kBelowHeader = 80;
    const auto headerStars = [this](std::string_view picture, double& right) {
        int count = 0;
        for (const Node* star : findAll(picture)) {
            if (star->contentBounds().y > kBelowHeader) continue;
            ++count;
            // `right` is carried through both calls below, so it ends as the edge of the outermost
            // star, light or dark.
            right = std::max(right, star->contentBounds().right());
        }
        return count;
    };
    // 31 makes 15 light stars and 1 dark one. INT_MAX would ask for 1073741823 light stars; the
    // header stops at 35 and drops the dark one, although the number is odd.
    const std::pair<int, std::pair<int, int>> cases[] = {{31, {15, 1}}, {INT_MAX, {35, 0}}};
    for (const auto& [record, stars] : cases) {
        // The capture copies the number, so the rewrite does not refer to the loop's binding when
        // the reply arrives.
        rewriteNext(S_TASK_DAILYTASKLIST, [record = record](const Value& reply) {
            reply["userExtend"].set("taskDailyStar", record);
        });
        open<SceneTaskList>(Tab::Daily);
        if (record == 31) picture("DailyTaskPage-longRecord");
        double right = 0;
        EXPECT_EQ(headerStars("image/task/star_light.png", right), stars.first) << record;
        EXPECT_EQ(headerStars("image/task/star_dark.png", right), stars.second) << record;
        EXPECT_LT(right, find(std::to_string(gold))->contentBounds().x) << record;
    }
}

}  // namespace
}  // namespace kingdoms
