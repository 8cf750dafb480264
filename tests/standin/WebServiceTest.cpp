/*
 * Talks to a running server over HTTP as the game's account pages do, and checks the status,
 * fields or page that comes back. The fixture owns the virtual clock, the server and an HTTP
 * client aimed at it, and its helpers turn form posts into parsed values. Accounts live in the
 * server, so the steps within a test build on each other and their order matters. One test also
 * plays through a wire client, to show that web accounts and game characters belong together.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "base/strings.h"
#include "standin/Server.h"
#include "support/WireClient.h"

namespace kingdoms::standin {
namespace {

class WebServiceTest : public testing::Test {
protected:
    // A failed connection or an unreadable body gives an empty Value, so the caller's comparison
    // fails instead of the helper crashing.
    Value post(const std::string& path, const httplib::Params& form = {}) {
        const auto answer = http.Post(path, form);
        return answer ? Value::parse(answer->body).value_or(Value()) : Value();
    }
    Value signIn(const std::string& path, const Credentials& as, const std::string& token = {}) {
        return post(path, {{"passport", as.passport}, {"password", as.password}, {"token", token}});
    }
    // Returns the body for status 200 only. Any other outcome gives an empty string, which the
    // callers' matchers reject.
    std::string get(const std::string& path) {
        const auto answer = http.Get(path);
        return answer && answer->status == 200 ? answer->body : "";
    }
    /// The path of an address of the text table.
    std::string pathOf(std::string_view key) {
        // Dropping the host placeholder leaves a path that `http` can send to the server under
        // test.
        return replaceAll(*server.world().tables().texts.find(key), "{host}", "");
    }

    // Keep this order: the server is built on the clock, and the client needs the URL of the
    // finished server. Destruction runs the other way round.
    VirtualClock clock;
    Server server{{.listServer = Address{"game.example", 7000}, .cheapHashing = true}, clock};
    httplib::Client http{server.httpUrl()};
};

TEST_F(WebServiceTest, AGuestKeepsItsIdAndCharacterWhenBound) {
    const Value guest = post("/account/guest");
    const std::string token = guest["token"].asText();
    // A guest signs in with its passport and, as password, the first ten characters of that
    // passport.
    const Credentials asGuest{guest["passport"].asText(), guest["passport"].asText().substr(0, 10)};
    // Picks the entry with this server's own port, since the list starts with the configured
    // game.example.
    const auto localServer = [&](const std::string& holder) {
        return post("/account/servers", {{"token", holder}})["servers"].find("serverPort", server.port());
    };
    EXPECT_EQ(localServer(token)["inited"], Value(false));
    EXPECT_EQ(post("/account/servers")["servers"].at(0)["serverHost"], Value("game.example"));

    WireClient client(server);
    client.login(guest["userId"].asInt(), asGuest);
    // Gives the guest a character, which is what turns `inited` from false above to true below.
    client.ask(205, {{"name", "Guest"}, {"heroId", 1}, {"shape", 1}});

    // The password holds characters with a meaning in form encoding. If one were not escaped or
    // decoded properly, the login at the end would fail.
    const Credentials asMember{"me@example.com", "p&ss w=rd+%"};
    EXPECT_EQ(signIn("/account/bind", asMember, "forged")["status"], Value(4));
    const Value bound = signIn("/account/bind", asMember, token);
    EXPECT_EQ(bound["userId"], guest["userId"]);
    EXPECT_EQ(localServer(bound["token"].asText())["inited"], Value(true));
    EXPECT_EQ(localServer("")["inited"], Value(false));
    // The token of an account that is already bound cannot bind it again to another passport.
    EXPECT_EQ(signIn("/account/bind", {"thief@example.com", "secret123"}, bound["token"].asText())["status"],
              Value(4));
    // Binding replaces the credentials: the guest pair is refused, while the new pair logs in to
    // the same user id.
    EXPECT_EQ(signIn("/account/login", asGuest)["status"], Value(4));
    EXPECT_EQ(client.login(guest["userId"].asInt(), asMember)["ret"], Value(0));
}

TEST_F(WebServiceTest, EachRefusalHasItsStatus) {
    const std::tuple<std::string, Credentials, int> steps[] = {
        {"register", {"me", "secret123"}, 12},
        {"register", {"me@example.com", "short"}, 22},
        {"register", {"maintenance@example.com", "secret123"}, 23},
        {"login", {"me@example.com", "secret123"}, 4},
        {"register", {"me@example.com", "secret123"}, 0},
        {"register", {"ME@example.com", "other123"}, 21},
        {"login", {"Me@Example.com", "secret123"}, 0},
        {"login", {"me", "secret123"}, 2},
        {"login", {"suspended@example.com", "secret123"}, 5},
        {"login", {"maintenance@example.com", "secret123"}, 11},
        {"login", {"me@example.com", ""}, 13},
    };
    for (const auto& [call, credentials, status] : steps) {
        EXPECT_EQ(signIn("/account/" + call, credentials)["status"], Value(status))
            << call << ' ' << credentials.passport;
    }
    // Credentials in the query string do not count. The answer is the 13 that an empty password
    // gets.
    EXPECT_EQ(post("/account/login?passport=me@example.com&password=secret123")["status"], Value(13));

    // Passwords, unlike passports, are case-sensitive. After five wrong ones even the right
    // password gets 10, until a minute has passed on the virtual clock.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(signIn("/account/login", {"me@example.com", "SECRET123"})["status"], Value(3));
    EXPECT_EQ(signIn("/account/login", {"me@example.com", "secret123"})["status"], Value(10));
    clock.advance(60'000);
    EXPECT_EQ(signIn("/account/login", {"me@example.com", "secret123"})["status"], Value(0));
}

TEST_F(WebServiceTest, ServesEveryAddressOfTheTextTable) {
    const Credentials me{"me@example.com", "secret123"};
    // Before registration the lookup is refused, and this address nests its code deeper than the
    // /account calls do.
    EXPECT_EQ(signIn(pathOf("sys_getInfo_url"), me)["extendInfo"]["result"]["retcode"], Value(4));
    EXPECT_TRUE(signIn(pathOf("sys_regist_url"), me).has("userId"));
    // Compares the whole answer, so an additional field would fail the test too.
    EXPECT_EQ(signIn(pathOf("sys_regist_url"), me), (Value{{"className", "Exception"}, {"code", 201}}));
    EXPECT_FALSE(signIn(pathOf("sys_getInfo_url"), me)["servers"].empty());
    // The passport is taken by now, so binding a fresh guest to it gives the same code as
    // registering it twice.
    EXPECT_EQ(signIn(pathOf("sys_bind_url"), me, post("/account/guest")["token"].asText())["code"],
              Value(201));

    for (const char* key : {"sys_help_web_url", "sys_news_url", "sys_offical_url", "sys_find_pwd_url"}) {
        EXPECT_THAT(get(pathOf(key)), testing::HasSubstr("<h1>")) << key;
    }
    EXPECT_EQ(Value::parse(get("/account/version")).value()["version"], Value("1.27"));

    const Value banner =
        Value::parse(get(replaceAll(pathOf("sys_getAd_url"), "{gameVersion}", "1.27"))).value();
    EXPECT_EQ(banner["update"], Value(false));
    // The banner's address comes without a scheme. Adding one makes it start like httpUrl(), and
    // removing that leaves the path. The escape ends after 89, as P is no hex digit, so the match
    // covers the first four bytes of a PNG.
    EXPECT_THAT(get(replaceAll("http://" + banner["adurl"].asText(), server.httpUrl(), "")),
                testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace kingdoms::standin
