/*
 * Sets junk replies for a list of city and task requests, walks through the screens that send them
 * and checks that the player can still get out. Each test runs once per value of junkValues(),
 * first with the user data as it came and then, after garbleUser(), on a screen opened anew.
 */
#include "data/protocol.h"
#include "scenes/city/CityHallUI.h"
#include "scenes/city/SceneMain.h"
#include "scenes/city/SceneMigrateList.h"
#include "scenes/tasks/tasks/SceneTaskList.h"
#include "support/GarbledJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;
using taskParts::Tab;

using CityAndTasksGarbledJourney = GarbledJourney<>;

TEST_P(CityAndTasksGarbledJourney, TheCityLeavesAWayOut) {
    startInCity(25);
    // Named before the first tap, so that the replies those taps bring are already covered.
    garbleNext({C_MAINCITY_LEVYVIEW, C_MAINCITY_LEVY, C_MAINCITY_ENFORCELEVY, C_SUBJECTS_GETINFO,
                C_TITLE_GETNOBILITYINFO, C_WORLD_MOVECITY, C_MAINCITY_ADDTEAM, C_MAINCITY_UPDATEBUILDING});
    tap("buildButton");
    tapThroughAndLeave({"addQueueButton", "okButton"});
    EXPECT_TRUE(shows("queue_title")) << "the slots are whatever the reply lists";
    tapAt({5, 300});
    tapAt({5, 300});
    tapThroughAndLeave({"building100", "upgradeButton"});
    open<SceneMigrateList>();
    tapThroughAndLeave({});
    open<CityHallUI>();
    tapThroughAndLeave({"button_collect", "button_sujects", "button_title", "button_taxes", "city_impose"});

    // The windows above were opened before the user was garbled. SceneMain is opened again here so
    // that the city is built from the garbled data.
    garbleUser();
    open<SceneMain>();
    tapThroughAndLeave({"building100", "button_taxes", "button_title"});
}

TEST_P(CityAndTasksGarbledJourney, TasksActivitiesAndTheShopLeaveAWayOut) {
    startInCity(25);
    garbleNext({C_TASK_LIST, C_TASK_ACTIVITY, C_TASK_HOTTASKLIST, C_GET_ACTIVITY, C_BILLBOARD_LIST_PLAYER,
                C_BILLBOARD_SEARCH_PLAYER, C_TURNTABLE_INFO, C_TURNTABLE_BUY, C_TURNTABLE_START,
                C_TURNTABLE_PAGEINFO, C_EQUIP_EMPORIUM, C_BOX_GET_ALL});
    open<SceneTaskList>();
    tapThroughAndLeave(
        {"task_event", "task_viewOthers", "returnButton", "task_hot", "completeButton", "returnButton"});
    tapThroughAndLeave({"activityButton", "player_Prestige", "ScenePlayerPrestige_view_self"});
    tapThroughAndLeave({"wheelButton", "addButton", "okButton", "turntable_auto", "image/turntable/bg.png",
                        "turntable_stop"});
    tapThroughAndLeave({"city_menu_shop", "button_box", "image/gear/priceBg.png", "button_buy"});

    garbleUser();
    // The list above does not name the daily tasks, so they are added before the Daily tab opens.
    garbleNext({C_TASK_DAILYTASKLIST});
    open<SceneTaskList>(Tab::Daily);
    tapAt({150, 98});
    // An ASSERT, because the returnButton tapped next is meant to be the one of SceneTask.
    ASSERT_EQ(screenName(), "SceneTask");
    tap("returnButton");
    tapThroughAndLeave({});
}

INSTANTIATE_TEST_SUITE_P(Junk, CityAndTasksGarbledJourney, junkValues(), junkName);

}  // namespace
}  // namespace kingdoms
