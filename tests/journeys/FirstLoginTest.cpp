/*
 * Plays a new guest's way from the start screen through name, hero, city shape and first battle
 * into the city, and then follows, skips or rejoins the tutorial there. The fixture's steps build
 * on one another: arriveInTheCity enters as guest, creates the character and watches the battle,
 * in that order, since each step starts on the screen that the one before leaves. Tests then
 * compare the requests sent with the screen shown. The steps followed gather in `followed`, which
 * both the loops and the final checks read.
 */
#include "scenes/city/SceneNewbie.h"
#include "standin/rules.h"
#include "support/GuideJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;

constexpr const char* kName = "ขุนอรุณ";
// A tap here is answered by request 205 with shape 4, so the point and that number have to change
// together.
constexpr Point kCityShape4{110, 195};
// Bounds the loops that follow the tutorial: a guide that stops advancing fails the test with the
// screen's name instead of looping for good.
constexpr int kMostTouches = 90;
/// The hero whose tutorial the gallery shows.
constexpr int kPicturedHero = 1;
/// The tutorial's step at which the taxes come in.
constexpr int kTaxes = 38;
constexpr int kTutorialSword = 1001;
/// What the tutorial's first battles and the sword leave of the starting silver.
constexpr int kSilverAtTheSword = 4380;

class FirstLoginJourney : public GuideJourney {
protected:
    void enterAsGuest() {
        launch();
        tap("startButton");
        tap("login_trial");
        tap("button_enter");
        tapOk();
        settle();
        ASSERT_EQ(screenName(), "SceneNewbie");
    }

    void giveName(const std::string& name) {
        fill(0, name);
        tap("button_ok");
    }

    // Heroes count from 1 as in the request's heroId, while tap counts matches from 0: hero 3 is
    // the match with index 2.
    void chooseHero(int hero) { tap("image/newbie/heroBg.png", hero - 1); }

    /// From the name step to the tap on a city shape.
    void createCharacter(int hero) {
        giveName(kName);
        followToTheEnd();
        chooseHero(hero);
        tapOk();
        followToTheEnd();
        tapAt(kCityShape4);
    }

    void arriveInTheCity(int hero) {
        enterAsGuest();
        createCharacter(hero);
        watchBattle();
        ASSERT_EQ(screenName(), "SceneMain");
    }

    // Keeps the order of sending and passes over requests without the parameter, so that a test
    // can compare the whole run of steps at once.
    std::vector<int> guideStepsSent() const {
        std::vector<int> steps;
        for (const standin::Request& request : requests()) {
            if (const auto step = request.params["guideSteps"].toInt()) steps.push_back(*step);
        }
        return steps;
    }

    void expectTutorialOver() {
        expectRequest(C_GUILDSTEPS_RECORD, {{"guidSteps", -1}});
        expectRequest(C_GUILD_NEW, {{"isNewGuide", 1}});
        // Opening the city afresh shows that the end is remembered: a guide that had merely been
        // closed would come back here.
        open(navigator.sceneMain());
        EXPECT_FALSE(model.tutorialStep());
        EXPECT_FALSE(shows("guide"));
    }
};

TEST_F(FirstLoginJourney, NamesALordAndChoosesAHeroAndACity) {
    // The name has to be taken before the guest asks for it, or the server would accept it and no
    // exception would show.
    server().createPlayer({.passport = "other@example.com", .character = {.name = "มีคนใช้"}});
    enterAsGuest();
    tap("button_ok");
    acceptDialog("newbie_InitName_error");
    // The empty name is turned down before anything is sent; the taken one below is refused by the
    // server.
    expectNoRequest(203);
    giveName("มีคนใช้");
    acceptDialog("exception_204002");
    EXPECT_EQ(fields().at(0)->text(), "มีคนใช้");

    fill(0, kName);
    picture("SceneNewbie-name");
    tap("button_ok");
    expectRequest(203, {{"name", kName}});
    EXPECT_TRUE(showsPart(kName));
    EXPECT_FALSE(shows("newbie_Skip"));
    followToTheEnd();

    EXPECT_TRUE(shows("newbie_Label4"));
    picture("SceneNewbie-heroes");
    // Two choices in a row: the second must replace the first, leaving one info panel with hero
    // 3's picture.
    chooseHero(2);
    chooseHero(3);
    EXPECT_FALSE(shows("newbie_Label4") || shows("image/hero/heros/heros2_11.jpg"));
    EXPECT_EQ(findAll("image/newbie/heroInfoBg.png").size(), 1U);
    EXPECT_TRUE(shows("image/hero/heros/heros2_12.jpg"));
    picture("SceneNewbie-heroCard");
    tapOk();
    followToTheEnd();

    picture("SceneNewbie-shapes");
    // Drops what the earlier steps sent, so that the checks below see only what the tap on the
    // shape sets off.
    forgetRequests();
    tapAt(kCityShape4);
    expectRequest(205, {{"name", kName}, {"avator", 2012}, {"heroId", 3}, {"shape", 4}});
    EXPECT_TRUE(showsPart(tables.herosAvator.find(3)->name));
    watchBattle();
    EXPECT_THAT(sentOps(), testing::IsSupersetOf({C_USER_OBJ, C_GET_CONSUME_STATICS}));
    expectNoRequest(C_BATTLE_GET_REPORT);
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_TRUE(shows(kName));
    EXPECT_TRUE(shows(*tables.guideINfo.find(3)->front().content));
}

TEST_F(FirstLoginJourney, ARefusedCharacterStartsOverAndALostAnswerLeadsToTheCity) {
    enterAsGuest();
    giveName(kName);
    followToTheEnd();
    chooseHero(1);
    tapOk();
    followToTheEnd();
    // Takes the name after it was accepted but before the character is made, so the refusal comes
    // at the last step and leads back to the name field.
    server().createPlayer({.passport = "quicker@example.com", .character = {.name = kName}});
    tapAt(kCityShape4);
    acceptDialog("exception_206002");
    EXPECT_EQ(fields().at(0)->text(), kName);

    // Renaming the holder frees the name for the second attempt. Its reply, 206, is then lost, and
    // the client has to reach the city without it.
    world().findPlayer(kName)->user.name = "คนอื่น";
    dropNext(206);
    createCharacter(1);
    waitUntil([this] { return screenName() == "SceneMain"; }, 20'000);
    EXPECT_TRUE(shows(kName));
}

TEST_F(FirstLoginJourney, SuggestsANameAndDrawsAShapeAsACell) {
    enterAsGuest();
    auto* newbie = screen<SceneNewbie>();
    std::set<std::string> names;
    for (int draw = 0; draw < 5; ++draw) {
        // The set swallows repeats, so five entries after five draws mean five different names.
        newbie->randomName();
        names.insert(fields().at(0)->text());
    }
    EXPECT_EQ(names.size(), 5U);

    client.state<LibUI>().newList<int>(
        {.parent = newbie->ui,
         .width = 240,
         .height = 112,
         .cellWidth = 112,
         .cellHeight = 112,
         .columns = 2,
         .data = {1, 5},
         .selectable = true,
         .renderer = [newbie](ListItem* cell, int shape) { newbie->renderShape(cell, shape); }});
    EXPECT_TRUE(shows("image/city/shape_5.png"));
    EXPECT_EQ(findAll("image/gear/selected.png").size(), 1U);
}

TEST_F(FirstLoginJourney, SkipsTheTutorial) {
    arriveInTheCity(kPicturedHero);
    // Near the end, once the taxes are in.
    for (int touch = 0; !followed.contains(kTaxes) || !shows("newbie_Skip"); ++touch) {
        ASSERT_LT(touch, kMostTouches) << "stuck on " << screenName();
        // A fatal failure inside a helper ends only that helper; the macro ends the test as well,
        // so the loop does not go on from a broken state.
        ASSERT_NO_FATAL_FAILURE(screenName() == "SceneSinglePVE" ? watchBattle() : followOneStep());
    }
    tap("newbie_Skip");
    // Cancelling must leave the tutorial running, hence no C_GUILD_NEW until the second tap is
    // accepted.
    tapCancel();
    expectNoRequest(C_GUILD_NEW);
    tap("newbie_Skip");
    acceptDialog("newbie_Skip_Tutorial");
    followToTheEnd();
    EXPECT_TRUE(followed.contains(41));
    expectTutorialOver();
}

TEST_F(FirstLoginJourney, LeadsAStrayPlayerBackFromTheGearHall) {
    standin::Player& player = createPlayer({});
    // Where the tutorial leaves a player who has bought the sword and not yet handed it over.
    player.extend.guideSteps = 44;
    player.user.currSilver = kSilverAtTheSword;
    standin::addGear(world(), player, *world().tables().gearTypes.find(kTutorialSword));
    logIn();
    open(navigator.sceneGear());
    followOneStep();
    followOneStep();
    EXPECT_THAT(followed, testing::ElementsAre(24, 25));
}

class TutorialJourney : public FirstLoginJourney, public testing::WithParamInterface<int> {};

TEST_P(TutorialJourney, LeadsFromTheStartScreenToItsEndByItsFramesAlone) {
    // Pictures are taken for one hero only; the runs with the others check the same path without
    // them.
    picturesSteps = GetParam() == kPicturedHero;
    arriveInTheCity(GetParam());
    // C_GUILD_NEW closes the tutorial, so its first appearance among the requests ends the loop.
    for (int touch = 0; lastSent(C_GUILD_NEW).isAbsent(); ++touch) {
        ASSERT_LT(touch, kMostTouches) << "stuck on " << screenName();
        ASSERT_NO_FATAL_FAILURE(screenName() == "SceneSinglePVE" ? watchBattle() : followOneStep());
    }
    EXPECT_THAT(allSent(C_CAMPAIPN_ATTACK), testing::ElementsAre(Value{{"armyId", 101}, {"guideSteps", 26}},
                                                                 Value{{"armyId", 102}, {"guideSteps", 40}},
                                                                 Value{{"armyId", 103}, {"guideSteps", 61}}));
    // The exact list in order: 26, 40 and 61 are the three attacks above, the rest come with other
    // requests. A step sent twice or left out fails here.
    EXPECT_THAT(guideStepsSent(), testing::ElementsAre(18, 26, 35, 40, 44, 50, 55, 61, 70));
    for (int sequence = 1; sequence <= 40; ++sequence) {
        // There is no 4, and 24 is for a player who strays.
        EXPECT_EQ(followed.contains(sequence), sequence != 4 && sequence != 24) << "sequence " << sequence;
    }
    EXPECT_TRUE(followed.contains(271));
    expectTutorialOver();
}

// Each hero has to win the tutorial's three battles with what the tutorial gives.
INSTANTIATE_TEST_SUITE_P(WithEachHero, TutorialJourney, testing::Range(1, data::kStartingHeroes + 1));

}  // namespace
}  // namespace kingdoms
