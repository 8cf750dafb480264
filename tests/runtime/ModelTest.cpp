/*
 * Exercises the client's model through a rig that plays the server: a test pushes replies in with
 * receive() and reads back stored state, outgoing requests, dialogs and scenes. The fixture logs
 * in first, so the model already holds a user, buildings and cooldown rows when a test body
 * begins. State accumulates within a test, which makes the order of the receive() calls part of
 * what is checked. Requests and dialogs pile up in the rig until a take method collects them.
 */
#include <gmock/gmock.h>

#include "runtime/Model.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Value json(std::string_view text) {
    return Value::parse(text).value();
}

// Starts from a login whose rows mix numeric and text types on purpose of no conversion: building
// 104 and cooldown row 5 carry text types, building 100 and row 4 numeric ones. Three rows have
// type "1", with times 0, 5 and 5.
class ModelTest : public testing::Test, public RuntimeRig {
protected:
    ModelTest() {
        logIn(json(R"({"user": {"id": 7, "goldCoin": 99, "countryId": "2", "allianceId": 0},
            "userExtend": {"countWarehouse": 4},
            "userBuildings": [{"typeId": 100}, {"typeId": "104", "level": 3}],
            "userTimes": [{"id": 1, "type": "1", "time": 0}, {"id": 2, "type": "1", "time": 5},
                          {"id": 3, "type": "1", "time": 5}, {"id": 4, "type": 6}, {"id": 5, "type": "6", "time": 1060, "flag": "1"}]})"));
    }

    // Parses the first field of the first recorded request and takes the requests out of the rig.
    // It needs at least one request, because at(0) throws on an empty list.
    Value takeParams() { return json(peer.takeRequests().at(0).fields.at(0)); }
};

TEST_F(ModelTest, RequestsStoresAndServesFromTheCache) {
    int handled = 0;
    // Storing is left to the handler: a reply enters the model here because the handler passes it
    // to set().
    const auto keep = [&](const ReplyEvent& event) {
        ++handled;
        model.set(event);
    };
    model.get(901, &client, keep, {{"page", 1}}, true);
    model.get(901, &client, keep);
    EXPECT_EQ(takeParams(), (Value{{"page", 1}, {"op", 901}}));
    // The answer to request 901 arrives under 902, and that reply number is also the key under
    // which the model stores it.
    receive(902, {{"n", 1}});
    // This reply carries a ret of 3, and the stored n stays 1, so it does not replace the good
    // one.
    receive(902, {{"n", 2}, {"ret", 3}});
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(model[902]["n"], Value(1));

    // With a reply already stored, the same call runs the handler at once, sends no request and
    // leaves the stage unblocked.
    model.get(901, &client, keep, {}, true);
    EXPECT_EQ(handled, 3);
    EXPECT_THAT(peer.takeOps(), IsEmpty());
    EXPECT_FALSE(stage.isBusy());
}

TEST_F(ModelTest, AnUpdateAppliesItsFirstCooldownRowAndKeepsTheWarehouseCount) {
    // The queue number counts the rows of type "1". The value named freeBuildQueue counts those
    // whose time is not zero, here rows 2 and 3.
    EXPECT_EQ(model[202]["buildQueueNumber"], Value(3));
    EXPECT_EQ(model[202]["freeBuildQueue"], Value(2));
    // Both rows would become free, but just the first one in the list is applied: row 2 drops to 0
    // and row 3 keeps 5, so the count goes from 2 to 1.
    receive(
        208,
        json(
            R"({"user": {"goldCoin": 5}, "userExtend": {"countWarehouse": 9, "guideSteps": 18}, "userBuff": [1],
        "userTimes": [{"id": 2, "type": "1", "time": 0}, {"id": 3, "type": "1", "time": 0}]})"));
    // A user that is not an object leaves the stored one alone, and a row with the unknown id 77
    // is not added, so both queue values stay as they were.
    receive(208, json(R"({"user": "nonsense", "userTimes": [{"id": 77, "type": "1", "time": 9}]})"));

    EXPECT_EQ(model[202]["buildQueueNumber"], Value(3));
    EXPECT_EQ(model[202]["freeBuildQueue"], Value(1));
    EXPECT_EQ(model[202]["userBuff"].size(), 1);
    // The user is replaced as a whole, so the id and country from the login are gone. The
    // extension takes the new guideSteps but keeps the old countWarehouse of 4 instead of 9.
    EXPECT_EQ(model.getUser(), (Value{{"goldCoin", 5}}));
    EXPECT_EQ(model.getUserExtend(), (Value{{"countWarehouse", 4}, {"guideSteps", 18}}));
    EXPECT_EQ(current()->goldUpdates, 2);

    // Reply 216 makes the model ask for 201 again, with no parameters besides the op.
    receive(216);
    EXPECT_EQ(takeParams(), (Value{{"op", 201}}));
}

// Zero counts as free both as a number and as text. A time that is missing or is not a number
// leaves the slot in use.
TEST(BuildSlotTest, OnlyAnEndOfZeroIsFree) {
    const std::pair<Value, bool> cases[] = {
        {Value{{"time", 0}}, false},      {Value{{"time", "0"}}, false}, {Value{{"time", 5}}, true},
        {Value{{"time", "later"}}, true}, {Value::object(), true},
    };
    for (const auto& [slot, inUse] : cases) EXPECT_EQ(isBuildSlotInUse(slot), inUse) << slot.dump();
}

TEST_F(ModelTest, LookUpsMatchTypesAsText) {
    // The number 104 finds the row whose typeId is the text "104", while typeId 100, stored as a
    // number, is not found.
    EXPECT_EQ(model.getBuildingByType(104)["level"], Value(3));
    EXPECT_TRUE(model.getBuildingByType(100).isAbsent());
    EXPECT_FALSE(model.getCooldownTime(2));

    client.utils.setCurrTime(1000);
    // Row 5 is the match for type 6, not the earlier row 4. The entry reads the clock when asked:
    // 1060 - 1000 leaves 60 seconds, and at 1080 the result stops at 0 instead of turning
    // negative.
    const CooldownEntry cooldown = model.getCooldownTime(6).value();
    EXPECT_EQ(cooldown.id, Value(5));
    EXPECT_EQ(cooldown.getColor(), (Color{255, 0, 0}));
    EXPECT_EQ(cooldown.getDiffTime(), 60);
    client.utils.setCurrTime(1080);
    EXPECT_EQ(cooldown.getDiffTime(), 0);
}

TEST_F(ModelTest, LackingGoldStopsTheCaller) {
    // The user owns 99, so a price of exactly 99 is covered and 100 is not.
    EXPECT_FALSE(model.checkLackingGold(99));
    EXPECT_TRUE(model.checkLackingGold(100));
    // Confirming the first dialog opens the tip, which is why both appear in this order.
    navigator.ok();
    EXPECT_THAT(takeDialogs(), ElementsAre("confirm " + _("gold_To_Add", {{"needGold", 100}}),
                                           "tip ช่วงCBTไม่สามารถเติมเงินได้"));
}

TEST_F(ModelTest, ANewTitleSetsItsMarkerAndTellsTheServer) {
    // Neither reply sets a marker: rank 7 has isTitle 1 but gives none, and rank 6 comes with
    // isTitle 0. Rank 14 below, sent as text, does.
    receive(208, json(R"({"user": {"nobilityId": 7}, "userExtend": {"isTitle": 1}})"));
    receive(208, json(R"({"user": {"nobilityId": 6}, "userExtend": {"isTitle": 0}})"));
    EXPECT_EQ(model.newbie, "");
    receive(208, json(R"({"user": {"nobilityId": "14"}, "userExtend": {"isTitle": 1}})"));
    EXPECT_EQ(model.newbie, "repute38000");
    EXPECT_EQ(takeParams(), (Value{{"type", 5}, {"value", 2}, {"op", protocol::C_GUILD_ISFIRST}}));
}

// The label depends on the type, which may be text. Type 1 loses its tags, whereas a player's
// "<b>" on type 205 is kept as typed. An empty message of type 2 becomes the frequency warning.
TEST_F(ModelTest, ChatLinesTakeTheirChannelsLabelAndColour) {
    const struct {
        Value push;
        std::string text;
        Color color;
    } cases[] = {
        {{{"type", 1}, {"msg", "<font>hi</font>"}}, _("chat_channel_systen") + " : hi", {36, 255, 0}},
        {{{"type", "205"}, {"name", "A"}, {"msg", "<b>"}},
         _("chat_channel_kingdom") + "A : <b>",
         {255, 156, 0}},
        {{{"type", 7}, {"name", "A"}, {"msg", "x"}}, _("chat_channel_alliance") + "A : x", {255, 250, 0}},
        {{{"type", 105}, {"name", "A"}, {"msg", "x"}}, _("chat_channel_world") + "A : x", {0, 255, 252}},
        {{{"type", 2}, {"msg", ""}}, _("chat_error_frequency"), {36, 255, 0}},
    };
    for (const auto& each : cases) {
        receive(11, each.push);
        EXPECT_EQ(model.chats.back().text, each.text);
        EXPECT_EQ(model.chats.back().color, each.color) << each.text;
    }
    // The five cases plus these 26 lines make 31. The list holds 30, so the oldest line is dropped
    // and the second case is now in front.
    for (int line = 6; line <= 31; ++line) receive(11, {{"msg", "more"}});
    EXPECT_EQ(model.chats.size(), 30U);
    EXPECT_EQ(model.chats.front().text, cases[1].text);
}

TEST_F(ModelTest, APushedReportWaitsForTheOneThatIsBeingFetched) {
    // A push without a report id starts no scene change.
    receive(420);
    EXPECT_FALSE(libScene.isChanging());
    // The first push sends request 401. The second sends nothing yet and waits until the reply to
    // the first has arrived.
    receive(420, {{"report", "T1"}});
    receive(420, {{"report", "T2"}});
    EXPECT_THAT(peer.takeOps(), ElementsAre(401));

    receive(402, {{"n", 1}});
    EXPECT_EQ(current()->name, "battle T1");
    receive(402, {{"n", 2}});
    EXPECT_EQ(current()->name, "battle T2");
    EXPECT_EQ(current()->replies.at(0)["n"], Value(2));
}

// The text key joins the reply number and the ret padded to three digits: 304 and 2 give 304002.
// Code 111 has a key of its own, and several others end at the general exception_0. A message text
// from the server wins over the key, cut at its first underscore, but a message that is not text
// is ignored.
TEST_F(ModelTest, RefusalsShowTheTextOfTheirCode) {
    const struct {
        int reply;
        Value fields;
        std::string text;
    } cases[] = {
        {304, {{"ret", "2"}}, _("exception_304002")},
        {1204, {{"ret", 103}}, _("exception_1204103")},
        {304, {{"ret", 111}}, _("exception_111")},
        {304, {{"ret", 112}}, _("exception_0")},
        {1818, {{"ret", 2}}, _("exception_0")},
        {450, {{"ret", 5}}, _("exception_0")},
        {302, {{"ret", 2001}}, _("exception_0")},
        {304, {{"ret", 7}, {"exception", {{"message", "one_two_three"}}}}, "one"},
        {304, {{"ret", 7}}, _("exception_304007")},
        {904, {{"ret", 3}, {"exception", {{"message", "whole"}}}}, "whole"},
        {904, {{"ret", 3}, {"exception", {{"message", 3}}}}, _("exception_904003")},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(client.exception.throw_({events::reply(each.reply), each.fields}));
        EXPECT_THAT(takeDialogs(), ElementsAre("error " + each.text)) << each.fields;
    }
    // Zero, a negative number, text that is no number and a missing ret are not refusals, so
    // throw_ reports false and the caller goes on.
    for (const Value& ret : {Value(0), Value(-1), Value("x"), Value()}) {
        EXPECT_FALSE(client.exception.throw_({"Listener304", {{"ret", ret}}}));
    }
}

}  // namespace
}  // namespace kingdoms
