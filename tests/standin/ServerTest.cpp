/*
 * Runs the server and talks to it through a client on the wire protocol, from split frames and
 * logins to pushes, prices and saved files. The fixture joins a virtual clock, the server, its
 * world and one client. Tests often change a player or the world directly and then read what the
 * client receives as replies or pushes. Time for the game's rules moves only when a test advances
 * the clock. The save test builds its own two servers, because it needs a second one on a copy of
 * the first one's files.
 */
#include <gmock/gmock.h>

#include "base/StartupError.h"
#include "base/files.h"
#include "standin/Server.h"
#include "standin/rules.h"
#include "support/LogWatcher.h"
#include "support/WireClient.h"

namespace kingdoms::standin {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

const Credentials kCredentials{"player@example.com", "secret123"};

// A reply without a ret gives -1, so it cannot be mistaken for the 0 of success.
int ret(const Value& reply) {
    return reply["ret"].asInt(-1);
}

class StandinTest : public testing::Test {
protected:
    // Returns the server's own record, so what a test changes in it is what the server sees.
    Player& logInAtLevel(int level) {
        Player& player = server.createPlayer({.character = {.level = level}});
        EXPECT_EQ(ret(client.login(player.id(), kCredentials)), 0);
        return player;
    }

    // The order of these members matters: the server takes the clock and the client takes the
    // server, so each has to be built before the next.
    VirtualClock clock;
    Server server{{.cheapHashing = true}, clock};
    World& world = server.world();
    WireClient client{server};
};

TEST_F(StandinTest, AnswersFramesHoweverTheyAreSplitAndSurvivesGarbage) {
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The frame announces
    // six bytes: op 1, a field length of 2 and the text 42. Its last digit is held back, so
    // nothing may be answered yet.
    for (const char byte : "\0\6\0\1\0\0024"sv) {
        client.write({&byte, 1});
        EXPECT_TRUE(client.receive().empty());
    }
    // The heartbeat's last byte; an empty frame; one too short; a field that overruns; a request without
    // fields.
    client.write(
        "2"
        "\0\0"
        "\0\1x"
        "\0\5\0\5\xff\xffx"
        "\0\2\0\xc9"sv);
    client.receive();
    // Five frames bring three replies: the empty one and the short one are passed over in silence,
    // and the connection still works for the frames after them.
    EXPECT_THAT(client.ops(), ElementsAre(2, 6, 202));
    EXPECT_EQ(client.messages().at(0), (Value{{"op", 2}, {"ret", 0}, {"serverTime", clock.now()}}));
    EXPECT_EQ(ret(client.messages().at(1)), 111);
    EXPECT_EQ(ret(client.messages().at(2)), 111);

    logInAtLevel(1);
    LogWatcher log;
    log.expectMissing("route: 7777");
    EXPECT_EQ(ret(client.ask(7777)), 112);
    EXPECT_TRUE(log.contains("missing route: 7777"));
    // Text that is no valid JSON gets an ordinary refusal.
    EXPECT_EQ(ret(client.askWithFields(307, {"{not json"})), 1);
}

TEST_F(StandinTest, LoginIsCheckedAndASecondOneTakesOver) {
    const int id = server.createPlayer().id();
    EXPECT_GT(ret(client.login(id, {kCredentials.passport, "mistaken"})), 0);
    EXPECT_GT(ret(client.login(id + 1, kCredentials)), 0);
    // The two failed attempts must not spoil the connection for the right password.
    EXPECT_EQ(ret(client.login(id, kCredentials)), 0);

    // Held in an optional so that reset() can close this connection in the middle of the test.
    std::optional<WireClient> second(server);
    EXPECT_EQ(ret(second->login(id, kCredentials)), 0);
    // The first connection has lost its player to the second, though it still gets an answer.
    EXPECT_EQ(ret(client.ask(201)), 111);
    EXPECT_EQ(world.onlinePlayers().size(), 1U);
    second.reset();
    server.poll();
    EXPECT_TRUE(world.onlinePlayers().empty());
}

TEST_F(StandinTest, CreatesACharacter) {
    // Registers only an account, so the character has to come from the requests below.
    client.login(server.accounts().regist(kCredentials).userId, kCredentials);
    EXPECT_EQ(ret(client.ask(201)), 1);
    EXPECT_EQ(client.ask(235)["payInfos"].size(), 72);
    EXPECT_EQ(client.ask(301)["buildTeamGold"], Value(110)) << "a tenth above the client's own list";
    EXPECT_EQ(ret(client.ask(355)), 112);

    const std::string taken = world.simulatedPlayers().front()->user.name;
    // The answer is 1 for a single letter or thirteen, 2 for a name in use, 3 for markup or a
    // space, and 0 for a free name.
    for (const auto& [name, expected] : {std::pair<std::string, int>{"ก", 1},
                                         {"abcdefghijklm", 1},
                                         {taken, 2},
                                         {"<b>", 3},
                                         {"a b", 3},
                                         {"มานี", 0}}) {
        EXPECT_EQ(ret(client.ask(203, {{"name", name}})), expected) << name;
    }
    const auto create = [&](const std::string& name, int heroId) {
        return ret(client.ask(205, {{"name", name}, {"avator", 2012}, {"heroId", heroId}, {"shape", 4}}));
    };
    // The refused attempts must leave no character behind, or the third could not succeed. The
    // last one brings a new name and still fails, because the account now has its character.
    EXPECT_EQ(create(taken, 3), 2);
    EXPECT_EQ(create("มานี", 6), 3);
    EXPECT_EQ(create("มานี", 3), 0);
    EXPECT_EQ(create("มานะ", 3), 4);

    const Value object = client.askWithFields(201, {});
    EXPECT_EQ(object["user"]["avator"], Value(2012));
    EXPECT_EQ(object["user"]["cityId"], Value(1));
    EXPECT_EQ(object["userExtend"]["isNewGuide"], Value(0));
    EXPECT_EQ(object["userBuildings"].at(0)["typeId"], Value("100"));
    EXPECT_EQ(object["userBuildings"].size(), 4);
    EXPECT_EQ(object["userTimes"].size(), 19);
    EXPECT_EQ(object["userTimes"].find("type", "18")["time"], Value(0));
    EXPECT_THAT(client.flagsSeen(), ElementsAre(0, 1, 2, 4));
}

TEST_F(StandinTest, EveryStartLevelGivesAPlayableCharacter) {
    // The second argument runs through 1, 2 and 3: level 30 gives 1 and level 31 gives 2.
    for (int level = 1; level <= data::kMaxLevel; ++level) world.addSimulatedPlayer(level, 1 + level % 3);
    std::set<std::string> names;
    std::set<std::pair<int, int>> homes;
    for (Player* player : world.players()) {
        const UserRecord& user = player->user;
        SCOPED_TRACE(user.level);
        EXPECT_TRUE(names.insert(user.name).second);
        // emplace reports false for a pair that is already there, so no two players may share a
        // position in the same city.
        EXPECT_TRUE(homes.emplace(user.cityId, user.position).second);
        // A country comes from level 21 and an academy from level 11; only level 1 starts with
        // isNewGuide at 0.
        EXPECT_EQ(user.countryId != 0, user.level > 20);
        EXPECT_EQ(player->extend.isNewGuide, user.level > 1 ? 1 : 0);
        EXPECT_EQ(player->buildingLevel(data::BUILDING_ACADEMY) > 0, user.level >= 11);
        EXPECT_LE(std::ssize(player->heroes), nobilityOf(world.tables(), *player).maxHero);
        const Positions& placed = player->formations.at(player->defaultFormation);
        // Ids that match no hero of this player do not count, so open places in the formation do
        // not disturb the comparison.
        EXPECT_EQ(std::ranges::count_if(placed, [&](int id) { return player->findHero(id); }),
                  std::ssize(player->heroes));
    }
}

TEST_F(StandinTest, ChangesArePushedOneCooldownAtATimeAndSpeedUpsArePaidFor) {
    Player& player = logInAtLevel(1);
    Cooldown& order = player.cooldown(data::COOLDOWN_ORDER);
    Cooldown& levy = player.cooldown(data::COOLDOWN_LEVY);
    world.startCooldown(order, 11 * kMinute);
    world.startCooldown(levy, kMinute);
    player.user.goldCoin = 2;
    // Three changes make two messages: the gold travels with the levy cooldown, and the order
    // cooldown gets a message of its own.
    ASSERT_EQ(client.receive().size(), 2U);
    EXPECT_EQ(client.messages()[0]["user"]["goldCoin"], Value(2));
    EXPECT_EQ(client.messages()[0]["userTimes"], Value::array({toValue(levy)}));
    EXPECT_EQ(client.messages()[1]["userTimes"], Value::array({toValue(order)}));

    EXPECT_EQ(client.ask(305, {{"id", order.id}})["needCoin"], Value(3));
    // Eleven minutes cost 3 coins and the player has 2. The refusal changes nothing, so the reply
    // comes without a push.
    EXPECT_EQ(ret(client.ask(307, {{"id", order.id}})), 3);
    EXPECT_THAT(client.ops(), ElementsAre(308));

    // After a minute the levy is over and the order has ten minutes left, which the 2 coins just
    // pay for.
    clock.advance(60'000);
    EXPECT_EQ(client.receive().at(0)["userTimes"].at(0)["time"], Value(0));
    EXPECT_EQ(ret(client.ask(305, {{"id", levy.id}})), 2);
    EXPECT_EQ(client.ask(307, {{"id", order.id}})["userTime"]["time"], Value(0));
    // The push with the changes arrives before the reply to the request that caused them.
    EXPECT_THAT(client.ops(), ElementsAre(208, 308));
    EXPECT_EQ(player.user.goldCoin, 0);
}

TEST_F(StandinTest, WhatChangedWhileAwayFollowsTheNextLogin) {
    Player& player = logInAtLevel(1);
    server.dropConnections();
    client.receive();
    EXPECT_TRUE(client.isClosed());
    // Changed while nobody is connected, so the news has to wait for the next login, where it
    // follows the login's reply.
    player.user.exploit = 77;

    WireClient again(server);
    again.login(player.id(), kCredentials);
    ASSERT_THAT(again.ops(), ElementsAre(6, 208));
    EXPECT_EQ(again.messages()[1]["user"]["exploit"], Value(77));
}

TEST_F(StandinTest, MobilityGetsDearerUntilMidnightAndComesBackWithTime) {
    Player& player = logInAtLevel(1);
    // Exactly enough for two purchases, 11 and then 14. The third would cost 17 and is refused,
    // which leaves the 20 mobility of the first two.
    player.user.goldCoin = 25;
    player.user.currMobility = 0;
    EXPECT_EQ(client.ask(301)["buyMobilityGold"], Value(11));
    EXPECT_EQ(client.ask(355)["nextGold"], Value(14));
    EXPECT_THAT(client.ops(), ElementsAre(208, 356));
    EXPECT_EQ(client.ask(355)["nextGold"], Value(17));
    EXPECT_EQ(ret(client.ask(355)), 1);
    EXPECT_EQ(player.user.currMobility, 20);

    // The clock takes milliseconds, hence the factor. A day later the price is back at its start
    // and the mobility is full.
    clock.advance(kDay * 1000);
    EXPECT_EQ(client.ask(301)["buyMobilityGold"], Value(11));
    EXPECT_EQ(player.user.currMobility, player.user.maxMobility);
}

TEST_F(StandinTest, KeepsTheTutorialStateAndTheMailMark) {
    Player& player = logInAtLevel(1);
    // A step can ride along with any of these requests, but it is stored only if the request
    // itself succeeds; this one lacks its id.
    client.ask(305, {{"guideSteps", 18}});
    EXPECT_EQ(player.extend.guideSteps, 0) << "a refused request completes no step";
    client.ask(419, {{"guideSteps", 18}});
    EXPECT_EQ(player.extend.guideSteps, 18);
    client.ask(protocol::C_GUILDSTEPS_RECORD, {{"guidSteps", -1}});
    client.ask(protocol::C_GUILD_NEW, {{"isNewGuide", 1}});
    EXPECT_EQ(client.messages().at(0)["userExtend"]["guideSteps"], Value(-1));
    EXPECT_EQ(client.messages().at(0)["userExtend"]["isNewGuide"], Value(1));

    // The added repute sets the title mark, which stays until the client reports it as seen with
    // the request below.
    addRepute(world.tables(), player, 4000);
    EXPECT_EQ(client.receive().at(0)["userExtend"]["isTitle"], Value(1));
    client.ask(protocol::C_GUILD_ISFIRST, {{"type", 4}, {"value", 2}});
    EXPECT_EQ(player.extend.isTitle, 0);

    // Emptied first, so that the count can only come from the report posted below.
    player.mails.clear();
    EXPECT_EQ(client.ask(1715)["newMail"], Value(0));
    world.postReportMail(player, true, "title", "content", "B1");
    EXPECT_EQ(client.ask(1715)["newMail"], Value(1));
}

TEST_F(StandinTest, TestsCanWatchAndBendTheTraffic) {
    const Player& player = logInAtLevel(1);
    std::vector<int> seen;
    // Notes 0 for a request from anyone else, so the list checked later also proves who sent them.
    server.observe(
        [&](const Request& request) { seen.push_back(request.userId == player.id() ? request.op : 0); });
    // Returning an absent value drops the reply altogether; other replies go out with their ret
    // overwritten.
    server.filterReplies([](const Value& reply) {
        reply.set("ret", 9);
        return reply["op"].asInt() == 1716 ? Value() : reply;
    });
    EXPECT_EQ(ret(client.ask(201)), 9);
    EXPECT_TRUE(client.ask(1715).isAbsent());
    // The observer sees a request even when its reply is dropped afterwards.
    EXPECT_THAT(seen, ElementsAre(201, 1715));

    // Addressed to somebody else, so it must not turn up among this client's messages.
    server.push({{"op", 224}}, player.id() + 1);
    server.push({{"op", 216}}, player.id());
    world.broadcast(11, {{"msg", "hello"}});
    client.receive();
    EXPECT_THAT(client.ops(), ElementsAre(216, 11));

    // Without taking the filter off, the last login below would still read 9.
    server.filterReplies({});
    server.setListening(false);
    EXPECT_ANY_THROW(WireClient{server});
    server.setListening(true);
    EXPECT_EQ(ret(WireClient(server).askWithFields(1, {"7"})), 0);
    // The first server still holds both ports, so a second one must fail at its start and not
    // share them.
    EXPECT_THROW(Server({.port = server.port()}, clock), StartupError);
    EXPECT_THROW(Server({.httpPort = server.httpPort()}, clock), StartupError);
}

TEST_F(StandinTest, GearPiecesAddUpToAWholeGear) {
    Player& player = server.createPlayer();
    const data::GearType& type = *world.tables().gearTypes.find(1011);
    // Stops one piece short of the whole, and until then the gear has no effect. The next piece
    // completes it, and the one after that begins a second gear.
    for (int piece = 1; piece < type.maxPiece; ++piece)
        EXPECT_EQ(addGearPiece(world, player, type).effectValue, 0);
    EXPECT_EQ(addGearPiece(world, player, type).effectValue, type.effectValue);
    EXPECT_EQ(addGearPiece(world, player, type).currPiece, 1);
    EXPECT_EQ(player.gear.size(), 2U);
}

// A kind of player state that only this test knows. The same fields() serves for saving and
// loading, so each value is found again by the name given here.
struct Keepsakes {
    static constexpr const char* kName = "keepsakes";

    std::map<int, std::vector<std::string>> notes;
    std::optional<Deed> lastDeed;

    void fields(Archive& field) {
        field("notes", notes);
        field("lastDeed", lastDeed);
    }
};

TEST(StandinSaveTest, WhatWasAnsweredSurvivesAKillAndAReceiptCountsOnce) {
    const files::TemporaryFolder folder;
    const VirtualClock clock;
    const Value receipt{{"paymentId", "1200002"}, {"receipt", "r-1"}};
    // Keeps running while its files are copied, so nothing written at an orderly shutdown can help
    // the second server.
    Server first({.dataFolder = folder.path() / "live", .cheapHashing = true}, clock);
    Player& player = first.createPlayer({.character = {.level = 30}});
    player.user.goldCoin = 0;
    player.state<Keepsakes>() = {{{3, {"a", "b"}}}, Deed::Levy};
    const std::string report = first.world().storeReport(ReportKind::Lane, Value::array({1, Value(), 3}));
    WireClient before(first);
    before.login(player.id(), kCredentials);
    // A refused payment must not use up its receipt: the next line sends the same one with another
    // payment id and is accepted.
    EXPECT_EQ(ret(before.ask(9000, {{"paymentId", "1"}, {"receipt", "r-1"}})), 1);
    EXPECT_EQ(ret(before.ask(9000, receipt)), 0);

    // A copy of the files of a running server is what a kill leaves behind.
    copy(folder.path() / "live", folder.path() / "killed");
    Server second({.dataFolder = folder.path() / "killed", .cheapHashing = true}, clock);
    Player* loaded = second.world().findPlayer(player.id());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(toValue(*loaded), toValue(player));
    EXPECT_THAT(loaded->state<Keepsakes>().notes[3], ElementsAre("a", "b"));
    EXPECT_EQ(loaded->state<Keepsakes>().lastDeed, Deed::Levy);
    EXPECT_EQ(second.world().players().size(), first.world().players().size());

    WireClient after(second);
    after.login(player.id(), kCredentials);
    // The second server knows the receipt only from the copied files. The gold stands at 160 from
    // a start of 0, so it was paid once.
    EXPECT_EQ(ret(after.ask(9000, receipt)), 3);
    EXPECT_EQ(loaded->user.goldCoin, 160);
    EXPECT_EQ(report.front(), 'T');
    // The absent value in the middle of the report comes back as null and keeps its place.
    EXPECT_EQ(after.ask(401, {{"hash", report}})["data"].dump(), "[1,null,3]");
    EXPECT_EQ(ret(after.ask(401, {{"hash", "T0"}})), 1);
    // The password must not be readable in the accounts file.
    EXPECT_THAT(files::read(folder.path() / "live/accounts.db").value(),
                testing::Not(testing::HasSubstr(kCredentials.password)));
}

}  // namespace
}  // namespace kingdoms::standin
