/*
 * Checks the text, table and translation helpers on literal input, then the account look-up
 * against a scripted network. The account fixture installs an answer function, starts the look-up,
 * runs one frame and returns what the finishing event carried. Dialogs opened on the way stay in
 * the rig until the end of the test.
 */
#include <gmock/gmock.h>

#include "runtime/I18n.h"
#include "runtime/LibTable.h"
#include "runtime/UTF8UTIL.h"
#include "runtime/Utils.h"
#include "support/LogWatcher.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UtilsText, FormatsSplitsAndCuts) {
    EXPECT_EQ(Utils::formatSecond(3661), "01:01:01");
    // Hours are not folded into days: 360,059 seconds are 100 hours and 59 seconds. A negative
    // duration shows as zero.
    EXPECT_EQ(Utils::formatSecond(360'059), "100:00:59");
    EXPECT_EQ(Utils::formatSecond(-5), "00:00:00");
    EXPECT_EQ(Utils::stringleftPad(7, 2, 0), "07");
    EXPECT_EQ(Utils::stringleftPad(123, 2, 0), "123");
    // Empty parts are kept, including the one after a trailing separator. An empty separator gives
    // no parts at all.
    EXPECT_THAT(Utils::explode("&", "a&&b&"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Utils::explode("*", ""), ElementsAre(""));
    EXPECT_THAT(Utils::explode("", "a"), IsEmpty());
    // The limit counts characters, not bytes: the text has ten, so a limit of 8 cuts it and a
    // limit of 10 leaves it whole.
    EXPECT_EQ(Utils::cutTheWord("กขคงจฉชซฌญ", 8, true), "กขคงจฉชซ...");
    EXPECT_EQ(Utils::cutTheWord("กขคงจฉชซฌญ", 10, true), "กขคงจฉชซฌญ");
    // A "<" that does not open a tag survives.
    EXPECT_EQ(Utils::removeTags("<a href='x'>hi</a> 1 < 2"), "hi 1 < 2");
}

// Thai letters take three bytes, so three fit into eleven and a fourth would need twelve. Words
// stay together and break after a space unless one alone exceeds the line, as the thirteen letters
// do. Empty lines vanish.
TEST(UtilsText, WrapsBetweenCharactersAndWords) {
    // Width 40 at size 10 allows eleven bytes a line.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"กขคงจ\n\nฉ", {"กขค", "งจ", "ฉ"}},
        {"one two three", {"one two ", "three"}},
        {"abcdefghijklm", {"abcdefghijk", "lm"}},
        {"กขabcdefgh", {"กข", "abcdefgh"}},
        {"éééééé", {"ééééé", "é"}},
        {"😀😀😀", {"😀😀", "😀"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Utils::wrappedText2(text, 10, 10), lines);
    // Where the line has too little room, a character still gets a line of its own and is not
    // split.
    EXPECT_THAT(Utils::wrappedText2("กข", 40, 200), ElementsAre("ก", "ข"));
}

TEST(UtilsText, ConvertsCodePoints) {
    // Encoding 0x1f600, which needs four bytes, gives an empty string, although decoding such a
    // character works.
    EXPECT_EQ(UTF8UTIL::CodeToUTF8(0xe01) + UTF8UTIL::CodeToUTF8(0x1f600), "ก");
    EXPECT_EQ(UTF8UTIL::CodeFromUTF8("😀a"), U'😀');
    // A lone continuation byte and a sequence cut short both decode to 0.
    EXPECT_FALSE(UTF8UTIL::CodeFromUTF8("\x80") || UTF8UTIL::CodeFromUTF8("\xe0\xb8"));
    // A byte that is not valid UTF-8 is read as Latin-1: 0xe9 becomes é.
    EXPECT_EQ(UTF8UTIL::StringToUtf8("a\xe9"), "aé");
    // The space, the escaped code point, the backslash and the Thai letter are dropped, leaving
    // the plain letters.
    EXPECT_EQ(UTF8UTIL::Utf8ToString("a b\\u0e01c\\dก"), "abcd");
    // Rows hold sixteen bytes, so the seventeenth starts a new one.
    EXPECT_THAT(UTF8UTIL::ByteArrayToHexString(std::string(17, '\xab')), testing::EndsWith(" AB\n AB"));
}

TEST(LibTable, MatchesWithoutConversionAndPads) {
    const Value rows = *Value::parse(R"([{"type": 5}, {"type": "5", "n": 1}, "", {"type": "5", "n": 2}])");
    // The number 5 in the first row does not match the text "5", so the search goes on to row 1.
    EXPECT_EQ(LibTable::getItem(rows, {{"type", "5"}})["n"], Value(1));
    EXPECT_THAT(LibTable::getIndex(rows, {{"type", "5"}}), ElementsAre(1, 3));
    // Keys are compared as numbers, so 10 comes after 2, and the key "x" does not count.
    EXPECT_EQ(LibTable::getEndItem(*Value::parse(R"({"10": "last", "2": "b", "x": "c"})")), Value("last"));
    // Padding to six adds empty texts at 4 and 5, next to the one already at 2. Asking for fewer
    // than four entries shortens nothing.
    EXPECT_THAT(LibTable::searchAll(LibTable::fixArrayLength(LibTable::clone(rows), 6), ""),
                ElementsAre(2, 4, 5));
    EXPECT_EQ(LibTable::fixArrayLength(rows, 2).size(), 4);
}

TEST(I18n, FillsPlaceholdersInOnePass) {
    LogWatcher log;
    log.expectMissing("nothing");
    data::TextTable texts;
    texts.add("default", "?");
    texts.add("line", "{name} {{level}} {level} {rate} {unknown} {host}/");
    const I18n i18n(texts, "http://h");
    // A filled-in value is not searched again, so the name stays "{level}". Whole numbers lose
    // their decimals, unknown placeholders remain, and host comes from the constructor.
    EXPECT_EQ(i18n._("line", {{"name", "{level}"}, {"level", 3.0}, {"rate", 2.5}}),
              "{level} {3} 3 2.5 {unknown} http://h/");
    EXPECT_EQ(i18n._("nothing"), "?");
    EXPECT_TRUE(log.contains("nothing"));
}

class UtilsAccountTest : public testing::Test, public RuntimeRig {
protected:
    /// What `getLoginInfo` announces when the look-up and the registration answer thus.
    Value loginInfo(const std::string& lookUp, const std::string& registration = {}) {
        // Look-up and registration send the same percent-encoded form, so the address alone tells
        // them apart. The password must not appear in that address.
        device.network().answer = [&](const platform::HttpRequest& request) {
            EXPECT_THAT(request.url, testing::Not(testing::HasSubstr("secret")));
            EXPECT_EQ(request.form, "passport=a%40b&password=secret%26&deviceid=test-device");
            return platform::HttpResponse{
                200, request.url.find("regist") == std::string::npos ? lookUp : registration};
        };
        // The starting value separates an event without data, which makes the result absent, from
        // no event, which would leave "none".
        Value outcome = "none";
        const Owner listener;
        stage.bus().listen(events::kGetLoginInfoDone, listener,
                           [&](const Event& event) { outcome = event.value["data"]; });
        client.utils.getLoginInfo("a@b", "secret&");
        // The outcome is read right after this frame, so the answer and the event must both have
        // been handled within it.
        driver.frame();
        return outcome;
    }

    static std::string refusal(int retcode) {
        return Value{{"className", "Exception"}, {"extendInfo", {{"result", {{"retcode", retcode}}}}}}.dump();
    }
};

// Code 112 and code 4 lead on to a registration, the others to an alert. An unknown code such as
// 77 falls back to the default text, and an answer that is not JSON to the network message. Fields
// beyond the expected ones, such as "more", are dropped.
TEST_F(UtilsAccountTest, LooksUpRegistersOrAlerts) {
    EXPECT_EQ(loginInfo(R"({"userId": 1, "servers": [], "more": 0})"),
              Value::parse(R"({"userId": 1, "servers": []})"));
    EXPECT_EQ(loginInfo(refusal(112), R"({"userId": 2})")["userId"], Value(2));
    EXPECT_TRUE(loginInfo(refusal(4), R"({"className": "Exception", "code": 201})").isAbsent());
    EXPECT_TRUE(loginInfo(refusal(3)).isAbsent());
    LogWatcher log;
    log.expectMissing("login_check_msg_77");
    EXPECT_TRUE(loginInfo(refusal(77)).isAbsent());
    EXPECT_TRUE(loginInfo("<html>").isAbsent());
    EXPECT_THAT(takeDialogs(),
                ElementsAre("alert " + _("regist_check_msg_201"), "alert " + _("login_check_msg_3"),
                            "alert " + _("default"), "alert " + _("sys_network_center_msg")));
    EXPECT_FALSE(stage.isBusy());
}

}  // namespace
}  // namespace kingdoms
