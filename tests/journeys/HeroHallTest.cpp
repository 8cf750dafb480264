/*
 * Covers the hero hall: training and its prices, slots, rebirth, fostering, recruiting, formations
 * and research. Two plain tests check the experience and price calculations without a screen; the
 * journeys log a player in, change the server's hero where needed, tap, and compare requests,
 * stored replies and the card. Much of it concerns timing, such as levels gained while the clock
 * runs, replies that are late, lost or refused, and taps that come before an answer. The server's
 * hero may be changed at any time, but the client learns of it only with its next reply, so tests
 * open or select again after such a change.
 */
#include <fmt/core.h>

#include "scenes/heroes/common/TrainingBars.h"
#include "scenes/heroes/hall/TrainingCosts.h"
#include "standin/rules.h"
#include "support/HeroesJourney.h"
#include "support/LogWatcher.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::Hero;
using standin::Player;

class HeroHallJourney : public HeroesJourney {
protected:
    /// Counted from 1; the first three are in view.
    void selectHero(int position) { tapAt({60, 89 + 61 * (position - 1)}); }
    // Counts from 1 along rows of five cells, 85 apart both ways. Position 7 is the second cell of
    // the second row: {70 + 85, 115 + 85} = {155, 200}.
    void tapGridCell(int position) {
        tapAt({70 + 85 * ((position - 1) % 5), 115 + 85 * ((position - 1) / 5)});
    }

    // Accepts the training that the dialog has preselected. Without a free slot the OK leads to
    // the offer of one instead, which the caller has to answer.
    void train() {
        tap("button_train");
        tapOk();
    }

    std::string slots(int busy, int owned) const {
        return _("hero_training_open", {{"trainingHeroNum", busy}, {"maxTraining", owned}});
    }
    // The gap belongs to the text that is searched for: the hero page sets eight spaces between
    // name and level, the training screen two.
    std::string line(const Hero& hero, int level, const char* gap = "        ") const {
        return tables.herosAvator.find(hero.typeId)->name + gap + "Lv." + std::to_string(level);
    }
    // The width drawn, not the experience itself, so it serves to compare two moments. Casting to
    // a reference throws if the node is no ProgressBar, which ends the test.
    double experienceFill() const { return dynamic_cast<ProgressBar&>(*find("expBar")).fillWidth(); }
};

TEST(HeroExperience, GrowsWithTheClockButNotAtThePlayersLevel) {
    const Value hero{
        {"level", "9"}, {"exp", 100.5}, {"expSpeed", 3600}, {"expMulti", "0.5"}, {"lastModify", 1000}};
    // Ten seconds at 3600 an hour give 10, raised by half to 15; 100.5 + 15 is 115.5, cut to 115.
    EXPECT_EQ(getCurrExp(hero, 10, 1010), 115);
    // A clock that stands before lastModify takes nothing away: the stored 100.5 is shown as 100.
    EXPECT_EQ(getCurrExp(hero, 10, 900), 100);
    // Hero and player are both at level 9, so even 4000 seconds add nothing.
    EXPECT_EQ(getCurrExp(hero, 9, 5000), 100);
}

TEST(TrainingPrices, AServerPriceReplacesItsDefaultUnlessItIsMissingOrZero) {
    struct Case {
        Value heroList;
        std::array<int, 4> prices;
    };
    // The key "4" carries a price as text and takes the third place of the table; the 0 under "5"
    // counts as missing, so the fourth keeps its default of 50.
    const Value goldCost{{"4", {{"goldCost", "8"}}}, {"5", {{"goldCost", 0}}}};
    const Case cases[] = {
        {Value::object(), {20, 50, 5, 50}},
        {{{"allTrainingCost", {{"trainingCost", 30}, {"advTrainingCost", 0}}}}, {30, 50, 5, 50}},
        {{{"allTrainingCost", {{"advTrainingCost", "70"}, {"goldCost", goldCost}}}}, {20, 70, 8, 50}},
    };
    for (const Case& test : cases) {
        TrainingCosts costs;
        // Filled with values that are neither defaults nor prices, so a place that read() leaves
        // untouched shows up in the comparison.
        costs.trainingCostTable = {1, 2, 3, 4};
        costs.read(test.heroList);
        EXPECT_EQ(costs.trainingCostTable, test.prices) << test.heroList.dump();
    }

    TrainingCosts costs;
    costs.read({{"allTrainingCost", Value::object()}, {"legacyGold", 7}, {"maxTrainingCost", 900}});
    costs.read(Value::object());
    EXPECT_EQ(costs.legacyGold, 7) << "a list without prices leaves the rest of the record";
    EXPECT_EQ(costs.maxTrainingCost, 900);
    // An allTrainingCost that is present but empty does count as a price list: the record is read
    // anew, legacyGold falls back to its default and maxTrainingCost becomes empty.
    costs.read({{"allTrainingCost", Value::object()}});
    EXPECT_EQ(costs.legacyGold, TrainingCosts::kDefaultLegacyGold);
    EXPECT_FALSE(costs.maxTrainingCost);
}

TEST_F(HeroHallJourney, OnlyATrainingThatRunsBelowTheHighestLevelShowsItsArea) {
    Player& player = startInCity(30);
    Hero& hero = player.heroes[0];
    // Each row is level, seconds until the end, and whether the training area is expected: a level
    // past the highest with time left, a training that ended a second ago, and one that runs.
    for (const auto& [level, endsIn, trains] :
         {std::tuple{101, 600, false}, {28, -1, false}, {28, 600, true}}) {
        hero.level = level;
        hero.trainingEndTime = world().now() + endsIn;
        openHeroes();
        EXPECT_EQ(shows("trainModeButton"), trains) << level << " " << endsIn;
        EXPECT_EQ(shows("button_train"), !trains) << level << " " << endsIn;
    }
}

TEST_F(HeroHallJourney, TrainsWithLegaciesAndAHigherSpeed) {
    Player& player = startInCity(30);
    const int heroId = player.heroes[1].id;
    openHeroes();
    picture("SceneHero");
    selectHero(2);
    tap("button_train");
    // The prices looked for are read from the reply that the client stored, so the test holds
    // whatever the server charges.
    const Value costs = model[S_TRAIN_GETHEROlIST]["allTrainingCost"];
    EXPECT_TRUE(shows(costs["trainingCost"].asText()));
    tap(_("time_h", {{"h", 24}}));
    EXPECT_TRUE(shows(costs["goldCost"]["4"]["goldCost"].asText()));
    picture("TrainDialog");
    tapOk();
    expectRequest(C_TRAIN_TRAINING, {{"heroId", heroId}, {"mode", 4}});
    ASSERT_EQ(screenName(), "SceneHeroTrainMode");

    EXPECT_TRUE(shows(model[S_TRAIN_GETHEROlIST]["legacyGold"].asText()));
    tap("150%");
    picture("SceneHeroTrainMode");
    // Cancelling gives up the chosen speed, and with it goes the button that would have bought it.
    tapCancel();
    EXPECT_FALSE(shows("okButton"));
    std::int64_t limit = 0;
    // Lifts the experience 123 over what the next level needs. The limit is captured by reference
    // and filled in when the reply passes, so it can be used only after the tap below.
    rewriteNext(S_TRAIN_LEAGCY, [&](const Value& reply) {
        limit = *tables.heroExp.find(reply["hero"]["level"].asInt() + 1);
        reply["hero"].set("exp", limit + 123);
    });
    tap("legacyButton2");
    expectRequest(C_TRAIN_LEAGCY, {{"heroId", heroId}, {"type", 0}});
    EXPECT_TRUE(shows(fmt::format("{}/{}", limit + 123, limit))) << "a legacy's experience as it came";
    EXPECT_TRUE(shows(std::to_string(player.user.exploit)));
    // The legacy cooldown is the hero list's, whether or not the user's rows hold it.
    const Value legacyId = model[S_TRAIN_GETHEROlIST]["time"]["id"];
    dropCooldownRow(data::COOLDOWN_LEGACY);
    tap("legacyButton1");
    ASSERT_NE(legacyId.asInt(), player.cooldown(data::COOLDOWN_LEGACY).id) << "an id of its own";
    expectRequest(C_MAINCITY_ENDCD_COSTS, {{"id", legacyId}});
    acceptDialog(_("user_quick_finish5", {{"needCoin", 3}}));
    // The price was asked with the id just as the hero list gave it, but the cooldown is ended
    // with the id as a number.
    expectRequest(C_MAINCITY_ENDCD, {{"id", legacyId.toNumber()}});
    EXPECT_FALSE(shows("cooldown"));
    EXPECT_EQ(allSent(C_TRAIN_LEAGCY).size(), 2U) << "the refused legacy is not sent again";

    tap("150%");
    tapOk();
    acceptDialog(_("hero_change_trainMode", {{"needCoin", 5}}));
    expectRequest(C_TRAIN_TRAINMODEL, {{"heroId", heroId}, {"mode", 8}});
    settle();
    EXPECT_TRUE(shows("'150%'"));
    EXPECT_TRUE(shows(slots(1, 1)));
    EXPECT_FALSE(shows("button_train"));
    // The bar is measured before and after two minutes pass, since it has to move with the clock
    // while the page stays open.
    const double before = experienceFill();
    skip(120'000);
    EXPECT_GT(experienceFill(), before);
    picture("HeroesPage-training");

    tap("button_stop");
    acceptDialog(_("hero_stop_training_confirm",
                   {{"needCoin", *standin::goldPrice(tables, data::staticInfo::ID_END_TRAINING)}}));
    expectRequest(C_TRAIN_ENDTRAINING, {{"heroId", heroId}});
    EXPECT_TRUE(shows("button_train"));
    EXPECT_TRUE(shows(slots(0, 1)));
}

TEST_F(HeroHallJourney, BuysASlotGainsALevelAndIsReborn) {
    Player& player = startInCity(30);
    Hero& second = player.heroes[1];
    // The table gives under 29 the experience that leads to level 29. The hero starts 100 short of
    // it at level 28, so half a minute of training carries him over.
    second.exp = *tables.heroExp.find(29) - 100;
    openHeroes();
    train();
    tap("returnButton");
    selectHero(2);
    train();
    // The first hero takes the only slot, so the OK in train() brings up the offer of a second.
    // The dialog stays open behind it, and the later OK starts the training that was first asked
    // for.
    acceptDialog(
        _("hero_add_training_confirm2", {{"needCoin", model[S_TRAIN_GETHEROlIST]["maxTrainingCost"]}}));
    expectRequest(C_HERO_ADDTEAM);
    passTip("hero_add_training_site");
    tapOk();
    tap("returnButton");
    EXPECT_TRUE(shows(slots(2, 2)));

    selectHero(2);
    EXPECT_TRUE(shows(line(second, 28)));
    forgetRequests();
    skip(30'000);
    EXPECT_TRUE(shows(line(second, 29)));
    // Reaching the level asks for the hero's detail once; more requests would mean that the timer
    // repeats itself.
    EXPECT_EQ(allSent(C_TRAIN_GETHERO).size(), 1U);

    tap("button_rebirth");
    acceptDialog("hero_rebirth");
    expectRequest(C_HERO_REBIRTH, {{"heroId", second.id}});
    settle();
    // The rebirth takes the hero from 29 to 14, and at that level the button no longer brings up
    // the question.
    EXPECT_TRUE(shows(line(second, 14)));
    tap("button_rebirth");
    EXPECT_FALSE(shows("hero_rebirth"));

    second.trainingEndTime = world().now() + 5;
    // Selecting the other hero and coming back fetches the detail again, and with it the new end
    // five seconds away. The seven seconds skipped then pass it, freeing one of two slots.
    selectHero(1);
    selectHero(2);
    skip(7000);
    EXPECT_TRUE(shows("button_train"));
    EXPECT_TRUE(shows(slots(1, 2)));
}

TEST_F(HeroHallJourney, TheTrainingScreenRaisesTheShownLevelByItself) {
    Player& player = startInCity(30);
    player.heroes[0].exp = *tables.heroExp.find(29) - 20;
    // Takes the legacy cooldown's id out of the hero list, which matters for the refused legacy
    // further down.
    rewriteNext(S_TRAIN_GETHEROlIST, [](const Value& reply) { reply["time"].erase("id"); });
    openHeroes();
    train();
    forgetRequests();
    skip(8000);
    EXPECT_TRUE(shows(line(player.heroes[0], 29, "  ")));
    // Unlike the hero page, this screen counts the level up from its own figures and asks for no
    // detail.
    expectNoRequest(C_TRAIN_GETHERO);

    // The hero list named no legacy cooldown: none is priced, though the user's rows hold one.
    ASSERT_TRUE(model.getCooldownTime(data::COOLDOWN_LEGACY));
    refuseNext(S_TRAIN_LEAGCY, 6);
    tap("legacyButton3");
    expectRequest(C_MAINCITY_ENDCD_COSTS);
    // What the player sees is the refusal of the price, not that of the legacy which led to it.
    EXPECT_FALSE(shows(_("exception_1106006")));
    acceptDialog("exception_306001");
    tap("button_stop");
    tapOk();
    settle();
    EXPECT_EQ(screenName(), "SceneHero");
    EXPECT_TRUE(shows(slots(0, 1)));
}

TEST_F(HeroHallJourney, AHigherSpeedLeadsBackToTheSameHeroInView) {
    Player& player = startInCity(60);
    openHeroes();
    // Scrolls the fifth hero into view. He is then found by his portrait, since selectHero's
    // positions hold only for the unscrolled list.
    drag({60, 230}, {60, 70});
    const std::string portrait = tables.herosAvator.find(player.heroes[4].typeId)->portrait();
    tap(portrait);
    train();
    tap("300%");
    tapOk();
    // The first OK takes the speed and the second the price asked for it.
    tapOk();
    settle();
    expectRequest(C_TRAIN_GETHERO, {{"heroId", player.heroes[4].id}});
    // The detail must be asked for the fifth hero and the list must still be scrolled to him; back
    // at the top, the portrait would be counted once.
    EXPECT_EQ(count(portrait), 2) << "on the card and in the list";

    tap("trainModeButton");
    tap("250%");
    EXPECT_FALSE(shows("okButton")) << "a speed cannot be lowered";
}

TEST_F(HeroHallJourney, AtTheFastestSpeedNothingIsForSaleAndTheEndOfTrainingLeavesTheStopButton) {
    Hero& hero = startInCity(30).heroes[0];
    // Five seconds are enough to open the training screen while the training still runs, and the
    // skip of seven below ends it there.
    hero.trainingEndTime = world().now() + 5;
    hero.trainingMode = 11;
    openHeroes();
    tap("trainModeButton");
    ASSERT_EQ(screenName(), "SceneHeroTrainMode");
    for (const char* speed : {"100%", "250%", "300%"}) {
        tap(speed);
        EXPECT_FALSE(shows("okButton")) << speed;
    }
    EXPECT_TRUE(shows("trainingTime"));
    skip(7000);
    EXPECT_FALSE(shows("trainingTime"));
    EXPECT_TRUE(shows("button_stop"));
}

TEST_F(HeroHallJourney, TheLongestSoldierNameStaysOnTheCard) {
    const auto soldiers = [&](const data::HeroType& type) {
        return *tables.soldierInfo.find(type.soliderId);
    };
    // The longest name is chosen by its size(), not by its width on screen. The hero takes that
    // type before his page is opened, and the name has to end left of 452, measured by its drawn
    // bounds.
    const data::HeroType& type = *std::ranges::max_element(
        tables.herosAvator, {}, [&](const data::HeroType& row) { return soldiers(row).size(); });
    startInCity(100).heroes[0].typeId = type.id;
    openHeroes();
    ASSERT_TRUE(shows(soldiers(type)));
    EXPECT_LT(find(soldiers(type))->contentBounds().right(), 452);
    picture("HeroesPage-veteran");
}

TEST_F(HeroHallJourney, FostersKeepsAndAccepts) {
    Player& player = startInCity(12);
    Hero& hero = player.heroes[0];
    // The card splits the value into the hero's own 51 and the 30 gained by fostering, shown as
    // "51 +30".
    hero.leadership = 51 + 30;
    openHeroes();
    tap("button_elighten");
    EXPECT_TRUE(find("fosterPrice")->contentBounds().contains(centerOf("48"))) << "four exploit a level";
    EXPECT_TRUE(shows("51 +30"));
    EXPECT_EQ(count("image/hero/lock.png"), 1);
    picture("FosterDialog");
    // The reply to a roll also brings the prices for the next ones. Setting type 3 to 11 shows
    // further down that the dialog takes its price from there.
    rewriteNext(S_FOSTER_FOSTER, [](const Value& reply) { reply["needGold"].set("needGoldType3", 11); });
    tap("button_elighten");
    expectRequest(C_FOSTER_FOSTER, {{"heroId", hero.id}, {"type", 1}});
    picture("FosterDialog-deciding");
    tapCancel();
    expectRequest(C_FOSTER_NOTCHANGE, {{"heroId", hero.id}});
    // Declining leaves the server's hero as he was, at 51 + 30 = 81.
    EXPECT_EQ(hero.leadership, 81);

    tap("hero_royal");
    EXPECT_TRUE(find("fosterPrice")->contentBounds().contains(centerOf("11"))) << "the last roll's price";
    tap("button_elighten");
    expectRequest(C_FOSTER_FOSTER, {{"heroId", hero.id}, {"type", 3}});
    // Read before the roll is accepted, while the server still holds it as the pending value.
    const int rolled = hero.tempMagic;
    // Closing the dialog does not decide about the roll: opened again, it still offers the result,
    // and OK accepts it.
    tap("button_cancel");
    tap("button_elighten");
    tapOk();  // the result still waits
    expectRequest(C_FOSTER_CHANGE, {{"heroId", hero.id}});
    tap("button_cancel");
    EXPECT_TRUE(shows(std::to_string(rolled)));
    EXPECT_TRUE(shows(std::to_string(player.user.goldCoin)));
}

TEST_F(HeroHallJourney, FollowsEveryReplyToTapsThatOutrunTheServer) {
    Player& player = startInCity(30);
    openHeroes();
    tap("button_elighten");
    tapBeforeAnyReply({"button_elighten", "button_elighten"});
    // The roll shown must be the later of the two. The server's tempLeadership holds that one, and
    // taking off the hero's own 51 gives the gain on the card.
    EXPECT_TRUE(shows("51 +" + std::to_string(player.heroes[0].tempLeadership - 51)));
    tapCancel();
    tap("hero_royal");
    tapBeforeAnyReply({"button_elighten", "button_cancel"});
    EXPECT_TRUE(shows(std::to_string(player.user.goldCoin))) << "paid for, though the dialog has gone";

    tap("hero_Formation");
    wait(200);
    const int placed = count("placedHero");
    // Touching a placed hero takes him out. Two such taps before any reply must empty both places,
    // hence two fewer.
    tapBeforeAnyReply({"place2", "place5"});
    EXPECT_EQ(count("placedHero"), placed - 2);
}

TEST_F(HeroHallJourney, ActsOnlyOnTheSelectedHero) {
    Player& player = startInCity(30);
    openHeroes();
    refuseNext(S_TRAIN_GETHERO, 1);
    selectHero(2);
    acceptDialog("exception_1112001");
    tap("button_elighten");
    // The first tap opens the dialog and the second rolls. Although the second hero's detail was
    // refused, the roll has to name him and not the first, whose detail came last.
    tap("button_elighten");
    expectRequest(C_FOSTER_FOSTER, {{"heroId", player.heroes[1].id}, {"type", 1}});
    tap("button_cancel");

    // The first hero's answer, whatever it is, comes while the third is awaited: it is stored or shown,
    // and the card waits for the third's.
    for (const Value& stale : {Value{{"hero", toValue(player.heroes[0])}}, Value{{"ret", 1}}}) {
        selectHero(2);
        // Both answers, for the first hero and for the third, are held back so that the test can
        // push its own in the order it needs.
        dropNext(S_TRAIN_GETHERO);
        dropNext(S_TRAIN_GETHERO);
        selectHero(1);
        selectHero(3);
        push(S_TRAIN_GETHERO, stale);
        wait(300);
        EXPECT_FALSE(shows("heroCard")) << stale;
        if (stale.has("hero")) {
            EXPECT_EQ(model[S_TRAIN_GETHERO]["hero"]["id"].asInt(), player.heroes[0].id);
        } else {
            acceptDialog("exception_1112001");
        }
        push(S_TRAIN_GETHERO, {{"hero", toValue(player.heroes[2])}});
        wait(300);
        EXPECT_TRUE(shows(line(player.heroes[2], 28))) << stale;
    }

    // A hero list with nothing in it leaves no hero selected, and the three buttons must open
    // neither a screen nor a dialog.
    replaceNext(S_TRAIN_GETHEROlIST, {});
    openHeroes();
    for (const char* button : {"button_train", "button_equip", "button_elighten"}) tap(button);
    EXPECT_EQ(screenName(), "SceneHero");
    EXPECT_FALSE(shows("TrainDialog") || shows("FosterDialog"));
}

TEST_F(HeroHallJourney, ARefusedDetailEndsTheExperienceTimerAndLeavesTheHeroShown) {
    Hero& hero = startInCity(30).heroes[0];
    // 150 short of level 29, so that the minute skipped below passes the moment at which the page
    // asks for the detail.
    hero.exp = *tables.heroExp.find(29) - 150;
    openHeroes();
    train();
    tap("returnButton");
    // A detail that never comes is waited for no longer than a screen is: the refusal is the last answer.
    tap("button_elighten");
    dropNext(S_TRAIN_GETHERO);
    tap("button_cancel");
    forgetRequests();
    refuseNext(S_TRAIN_GETHERO, 1);
    skip(60'000);
    // Asked once and refused: the timer must end there, or it would ask again for the rest of the
    // minute.
    EXPECT_EQ(allSent(C_TRAIN_GETHERO).size(), 1U);
    acceptDialog("exception_1112001");
    EXPECT_TRUE(shows(line(hero, 28)) && shows("trainModeButton") && shows("button_stop"));

    // Nor do asks that follow one another within the wait keep a lost detail counted.
    dropNext(S_TRAIN_GETHERO);
    selectHero(2);
    for (int ask = 0; ask < 20; ++ask) {
        refuseNext(S_TRAIN_GETHERO, 1);
        // The second hero is selected before the loop, so the taps begin with the first and
        // alternate; each one changes the selection and asks anew.
        selectHero(ask % 2 == 0 ? 1 : 2);
        acceptDialog("exception_1112001");
        wait(1000);
    }
    EXPECT_FALSE(stage().bus().isListening(events::reply(S_TRAIN_GETHERO), *libScene.newInterface()))
        << "the last refusal was taken for the last answer";
}

TEST_F(HeroHallJourney, ASlotCountThatNoPriceCoversOffersNoSlot) {
    LogWatcher log;
    log.expectMissing("trainNum");
    startInCity(30);
    replaceNext(S_TRAIN_GETHEROlIST, {{"trainingHeroNum", 0}, {"heros", Value::array()}});
    // A player with no slots at all is a count that the price table has no row for, and the reply
    // above brings no price either.
    model.getUser().set("maxTraining", 0);
    openHeroes();
    tap("addButton");
    // Without a known price there must be no offer, least of all one for 0 coins.
    EXPECT_FALSE(shows(_("hero_add_training_confirm", {{"needCoin", 0}})));
    expectNoRequest(C_HERO_ADDTEAM);
}

TEST_F(HeroHallJourney, TheServersPriceServesASlotCountThatTheTableDoesNotCover) {
    startInCity(30);
    // The empty allTrainingCost has to be there: a list without it leaves the price record unread,
    // and the 777 beside it would go unnoticed.
    replaceNext(S_TRAIN_GETHEROlIST, {{"trainingHeroNum", 0},
                                      {"heros", Value::array()},
                                      {"allTrainingCost", Value::object()},
                                      {"maxTrainingCost", 777}});
    model.getUser().set("maxTraining", 0);
    openHeroes();
    tap("addButton");
    EXPECT_TRUE(shows(_("hero_add_training_confirm", {{"needCoin", 777}}))) << describe();
}

TEST_F(HeroHallJourney, TheTutorialsDialogGivesWayToTheSlotOffer) {
    Player& player = startInCity(30);
    openHeroes();
    train();
    // Puts the player back into the tutorial, where the dialog has neither a cancel button nor a
    // choice of hours.
    player.extend.isNewGuide = 0;
    tap("returnButton");
    selectHero(2);
    tap("button_train");
    EXPECT_FALSE(shows("cancelButton") || shows(_("time_h", {{"h", 8}})));
    tapOk();
    EXPECT_TRUE(showsPart("ไม่มีช่องฝึกว่าง"));
    tapCancel();
    EXPECT_FALSE(shows("TrainDialog")) << "it has no way out but the purchase";
}

TEST_F(HeroHallJourney, TheCardShowsTheTokensHeldEvenWithoutAGoalAndNoMoreThanARow) {
    startInCity(12);
    // Each row is tokens held, goal, tokens drawn and gaps drawn. With a goal of 0 the two held
    // still show; with a goal of a million, three and eleven fill a row of fourteen and the rest
    // is left out.
    const std::array<std::array<int, 4>, 2> cases{{{2, 0, 2, 0}, {3, 1'000'000, 3, 11}}};
    for (const auto& [held, goal, filled, missing] : cases) {
        rewriteNext(S_HERO_TOKENLIST, [held = held, goal = goal](const Value& reply) {
            const Value entry = reply["list"]["heros"].at(0);
            entry.set("status", 0);
            entry.set("currToken", held);
            entry.set("maxToken", goal);
        });
        openHeroes(2);
        tapGridCell(1);
        EXPECT_EQ(count("token"), filled) << goal;
        EXPECT_EQ(count("missingToken"), missing) << goal;
        tap("returnButton");
    }
}

TEST_F(HeroHallJourney, RecruitsAndDismisses) {
    Player& player = startInCity(12);
    // A hero already owned cannot be recruited, so type 2 is taken away first. The three tokens of
    // type 20 give the locked card its "3/5".
    std::erase_if(player.heroes, [](const standin::Hero& hero) { return hero.typeId == 2; });
    player.heroTokens[20] = 3;
    refuseNext(S_HERO_TOKENLIST, 1);
    openHeroes(2);
    acceptDialog("exception_0");
    openHeroes(2);
    EXPECT_TRUE(showsPart(" / 50"));
    picture("RecruitPage");

    rewriteNext(S_HERO_TOKENLIST, [](const Value& reply) {
        const Value entries = reply["list"]["heros"];
        // Copies the entries of types 20 and 50 to places near the front, where the first
        // screenful shows them.
        entries.setAt(5, entries.find("typeId", 20));
        entries.setAt(3, entries.find("typeId", 50));
    });
    openHeroes(2);
    picture("RecruitPage-locked");
    tap("3/5");
    EXPECT_EQ(count("token"), 3);
    EXPECT_EQ(count("missingToken"), 2);
    EXPECT_FALSE(shows("button_dismiss"));
    picture("SceneHeroRecruit-locked");
    tap("returnButton");

    wait(500);
    tapGridCell(3);
    picture("SceneHeroRecruit");
    tap("button_recruit");
    // The heroId of a recruiting request is the hero's type, 2, while dismissing him below takes
    // the id that he got as the player's own hero.
    expectRequest(C_RECRUIT_RECRUIT, {{"heroId", 2}});
    settle();
    const std::string portrait = tables.herosAvator.find(2)->portrait();
    EXPECT_TRUE(shows(portrait) && shows("button_train"));

    // The new recruit is the last in the player's list, so his id has to be read before he is
    // dismissed.
    const int heroId = player.heroes.back().id;
    tap("hero_Recruit");
    tapGridCell(2);
    tap("button_dismiss");
    expectRequest(C_HERO_DISMISS, {{"heroId", heroId}});
    settle();
    EXPECT_TRUE(shows("button_train"));
    EXPECT_FALSE(shows(portrait));
}

TEST_F(HeroHallJourney, ResearchesAFormationAndFillsIt) {
    Player& player = startInCity(12);
    openHeroes(4);
    tapGridCell(1);
    EXPECT_TRUE(shows(_("tech_Academy_Requires", {{"level", 10}})));
    tap("tech_Update");
    expectRequest(C_RESEARCH_UPGRADE, {{"typeId", 101}});
    EXPECT_TRUE(shows(_("tech_Level") + "2"));
    const auto* description = dynamic_cast<const Text*>(find(tables.techInfo.find(101)->desc));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->style().width, 420);
    EXPECT_EQ(description->style().height, 100);
    picture("SceneHeroTech");
    rewriteNext(C_MAINCITY_ENDCD_COSTS + 1, [](const Value& reply) { reply.set("needCoin", 7); });
    tap("tech_Update");
    EXPECT_TRUE(shows(_("user_quick_finish4", {{"needCoin", 7}})));
    tapCancel();
    // The rewriting above served the price asked by the upgrade button. The quick button asks
    // again, so it needs one of its own.
    rewriteNext(C_MAINCITY_ENDCD_COSTS + 1, [](const Value& reply) { reply.set("needCoin", 7); });
    tap("quickButton");
    acceptDialog(_("gear_quicker_cooldown", {{"needCoin", 7}}));
    expectRequest(C_MAINCITY_ENDCD, {{"id", player.cooldown(data::COOLDOWN_RESEARCH).id}});
    EXPECT_FALSE(shows("cooldown"));
    // Without a research row the price is asked for all the same, and the server refuses it.
    dropCooldownRow(data::COOLDOWN_RESEARCH);
    refuseNext(S_RESEARCH_UPGRADE, 2);
    tap("tech_Update");
    expectRequest(C_MAINCITY_ENDCD_COSTS);
    acceptDialog("exception_306001");
    tap("returnButton");

    tap("hero_Formation");
    wait(200);
    EXPECT_EQ(count("image/hero/open.png"), 3);
    // Without a hero chosen first, touching an empty place sends nothing.
    tap("place4");
    expectNoRequest(C_HERO_SET_TEAM);
    // This place is taken, so touching it clears it: the request carries heroId 0. Below, a hero
    // is chosen in the list first, and the touch on place 4 then sends his id.
    tapAt({287, 145});
    expectRequest(C_HERO_SET_TEAM, {{"position", 2}, {"isSwap", false}, {"heroId", 0}, {"formationId", 101}});
    EXPECT_EQ(count("placedHero"), 1);
    tap("heroCell", 0);
    tapAt({215, 73});
    const int heroId = player.heroes[0].id;
    expectRequest(C_HERO_SET_TEAM,
                  {{"position", 4}, {"isSwap", false}, {"heroId", heroId}, {"formationId", 101}});
    EXPECT_EQ(count("placedHero"), 2);
    picture("FormationPage");
    const Rect firstCell = find("formationCell", 0)->contentBounds();
    std::vector<Point> marks;
    for (const Node* mark : findAll("image/hero/formationMark.png")) {
        const Point at = mark->contentBounds().center();
        // Marks are measured from the corner of the first cell, and those of other cells are
        // passed over. The three expected lie 18 apart, one for each open place of the formation
        // in small.
        if (firstCell.contains(at)) marks.push_back(at - firstCell.topLeft());
    }
    EXPECT_THAT(marks,
                testing::UnorderedElementsAre(Point{47.5, 28.5}, Point{29.5, 10.5}, Point{29.5, 28.5}));

    tap("formationCell", 1);
    tap("place5");
    EXPECT_EQ(count("image/gear/equiped.png"), 1);
    tap("hero_set_default");
    expectRequest(C_HERO_SET_DEF, {{"isPvp", false}, {"formationId", 102}});
    ASSERT_EQ(count("defaultMark"), 1);
    EXPECT_TRUE(find("formationCell", 1)->contentBounds().contains(centerOf("defaultMark")));
}

TEST_F(HeroHallJourney, AFormationsReplyGoesToTheFormationItNames) {
    const Player& player = startInCity(12);
    openHeroes();
    tap("hero_Formation");
    wait(200);
    dropNext(S_HERO_SET_TEAM);
    tap("placedHero");
    tap("formationCell", 1);
    const int placedOnSecond = count("placedHero");
    // The same hero on all nine places is no real line-up, but nine is a count that cannot be
    // mistaken for what either formation showed before.
    const Value everywhere = Value::array(std::vector<Value>(9, Value(player.heroes[0].id)));
    push(S_HERO_SET_TEAM, {{"formation", {{"id", 101}, {"positions", everywhere}}}});
    wait(300);
    // The late reply names formation 101 while 102 is on screen: it must be stored for the first
    // and leave the second's places alone.
    EXPECT_EQ(count("placedHero"), placedOnSecond);
    tap("formationCell", 0);
    EXPECT_EQ(count("placedHero"), 9);

    dropNext(S_HERO_SET_DEF);
    tap("formationCell", 1);
    tap("hero_set_default");
    tap("formationCell", 0);
    // This reply names no formation. The mark must go to the second, for which it was asked, and
    // not to the first, which is selected by the time it comes.
    push(S_HERO_SET_DEF);
    wait(300);
    ASSERT_EQ(count("defaultMark"), 1);
    EXPECT_TRUE(find("formationCell", 1)->contentBounds().contains(centerOf("defaultMark")));
}

TEST_F(HeroHallJourney, ListsKnownResearchAndStopsAtTheHighestLevel) {
    startInCity(100);
    rewriteNext(S_RESEARCH_LIST, [](const Value& reply) {
        // No research has the type 999. The heading must still count 20 of 20, so a row without an
        // entry in the table is left out.
        reply["userTechs"].push({{"typeId", 999}, {"level", 1}});
    });
    openHeroes(4);
    EXPECT_TRUE(shows(_("hero_research", {{"userTechs", 20}, {"techInfo", 20}})));
    picture("ResearchPage");
    drag({240, 240}, {240, 60});
    picture("ResearchPage-more");
    // Opened again because the drag moved the grid, and tapGridCell reckons from its unscrolled
    // place.
    openHeroes(4);
    tapGridCell(1);
    tap("tech_Update");
    EXPECT_TRUE(shows("tech_maxLevel"));
    EXPECT_FALSE(shows("tech_Update") || shows("cooldown"));
}

}  // namespace
}  // namespace kingdoms
