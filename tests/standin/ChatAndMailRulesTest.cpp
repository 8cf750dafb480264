/*
 * Sends chat lines and mailbox requests that must be refused, as one character of level 40, and
 * checks both the answers and what is left behind. The chat test looks only at replies; the mail
 * test also compares the stored mails before and after.
 */
#include "support/RulesTest.h"

namespace kingdoms::standin {
namespace {

using namespace protocol;

class ChatAndMailRulesTest : public RulesTest {
protected:
    ChatAndMailRulesTest() : RulesTest({.character = {.name = "Mali", .level = 40, .countryId = 1}}) {}
};

TEST_F(ChatAndMailRulesTest, ARefusedLineIsAnsweredByTheSystem) {
    const std::vector<std::string> refused[] = {
        {"205", "a spy"}, {"7", "no alliance"}, {"1", "a fake"}, {"2", " "}, {"2", std::string(1000, 'x')}};
    for (const auto& fields : refused) {
        const Value line = client.askWithFields(C_CHAT, fields);
        // A system line is recognised by type 1 together with the absence of a name.
        EXPECT_TRUE(line["type"] == Value(1) && !line.has("name")) << fields[1];
    }
    EXPECT_EQ(client.askWithFields(C_CHAT, {"105", "hello"})["msg"], Value("hello"));
}

TEST_F(ChatAndMailRulesTest, ARefusedRequestLeavesTheMailboxAlone) {
    // Takes lengths instead of texts: letter(neighbour, 61, 1) has a title of 61 letters and a
    // content of one.
    const auto letter = [](const std::string& name, std::size_t title, std::size_t content) {
        return Value{
            {"name", name}, {"title", std::string(title, 'x')}, {"content", std::string(content, 'x')}};
    };
    const std::string neighbour = server.world().simulatedPlayers().front()->user.name;
    const Value before = toValue(player.mails);
    const struct {
        int op;
        Value params;
        int ret;
    } cases[] = {
        {C_MAIL_LIST, {{"type", 14}, {"page", 1}}, 1},
        {C_MAIL_DELETE, {{"type", 31}}, 1},
        {C_MAIL_DELETE, {{"type", 21}, {"ids", Value::array({player.mails.at(0).id})}}, 2},
        {C_MAIL_MARK, {{"ids", -1}}, 2},
        {C_MAIL_SEND, letter("Mali", 1, 1), 2},
        {C_MAIL_SEND, letter(neighbour, 0, 1), 3},
        {C_MAIL_SEND, letter(neighbour, 61, 1), 4},
        {C_MAIL_SEND, letter(neighbour, 1, 501), 5},
        {C_MAIL_USERINFO, {{"userId", ""}}, 1},
    };
    for (const auto& [op, params, ret] : cases)
        EXPECT_EQ(client.ask(op, params)["ret"], Value(ret)) << params;
    // A minute passes and the server is polled, so that a letter delivered late would show up in
    // the comparison too.
    clock.advance(60'000);
    server.poll();
    EXPECT_EQ(toValue(player.mails), before);
}

}  // namespace
}  // namespace kingdoms::standin
