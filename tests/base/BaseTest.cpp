/*
 * Checks the shared helpers: loose JSON values, UTF-8 and address filters, compression, files, the
 * log and callbacks bound to an owner. The tests share no state, and those that write to disk do
 * so in a temporary folder of their own.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <climits>

#include "base/Owner.h"
#include "base/Sqlite.h"
#include "base/Value.h"
#include "base/compression.h"
#include "base/files.h"
#include "base/logFile.h"
#include "base/strings.h"
#include "base/utf8.h"

namespace kingdoms {
namespace {

namespace fs = std::filesystem;

TEST(Value, ReadsLooseDataWithoutThrowing) {
    const Value reply =
        *Value::parse(R"({"id":"12","big":1e300,"half":2.5,"list":[1,null],"no":false,"nil":null})");
    // The text "12" converts when a number is asked for, yet it stays text and so differs from the
    // number 12.
    EXPECT_EQ(reply["id"].asInt(), 12);
    EXPECT_NE(reply["id"], Value(12));
    // asInt clamps 1e300 to INT_MAX, whereas toInt yields nothing for a number that is too large
    // or has a fraction.
    EXPECT_EQ(reply["big"].asInt(), INT_MAX);
    EXPECT_FALSE(reply["big"].toInt());
    EXPECT_FALSE(reply["half"].toInt());
    EXPECT_EQ(reply["half"].asText(), "2.5");
    EXPECT_EQ(reply["list"].size(), 2);
    // A bad index, or a key looked up in plain text, gives an absent value that can be asked
    // further, so the chain below ends in its fallback 7.
    EXPECT_TRUE(reply["list"].at(-1).isAbsent());
    EXPECT_EQ(reply["id"]["deeper"].at(3).asInt(7), 7);
    EXPECT_FALSE(reply["no"].isTruthy());
    EXPECT_FALSE(reply.has("nil"));
    for (const char* text : {"", "12x", "inf", "nan", "0x"}) EXPECT_FALSE(Value(text).toNumber()) << text;
}

TEST(Value, CopiesShareTheirElementsAndClonesDoNot) {
    const Value reply{{"user", {{"gold", 5}}}, {"none", std::nullopt}};
    const Value before = reply.clone();
    // The lookup shares its elements with reply, so the change shows there, while the clone taken
    // before keeps 5. The member made from nullopt is left out of the JSON.
    reply["user"].set("gold", 9);
    EXPECT_EQ(reply.dump(), R"({"user":{"gold":9}})");
    EXPECT_EQ(before["user"]["gold"], Value(5));
}

TEST(Value, SurvivesItsOwnJson) {
    const Value value{
        {"text", "a\"\\\n\x01ไทย"}, {"time", 1781067600123}, {"list", Value::array({0.1, true})}};
    EXPECT_EQ(Value::parse(value.dump()), value);
}

TEST(Value, RefusesDeepNestingButMendsBadStrings) {
    // The brackets balance, so the depth alone is the reason to refuse this text.
    EXPECT_FALSE(Value::parse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_FALSE(Value::parse("{\"a\":"));
    EXPECT_EQ((*Value::parse("{\"msg\":\"a\xff\tb\"}"))["msg"].asText(), "a\uFFFD\tb");
}

TEST(Utf8, NeverCutsOrPassesABrokenCharacter) {
    // Each Thai character takes three bytes: 1 + 3 = 4 fit into 5, and the next one would need 7.
    EXPECT_EQ(utf8::truncate("aไทย", 5), "aไ");
    // An encoded surrogate (three bytes) and a character without its last byte (two) give five
    // marks, one for each bad byte.
    EXPECT_EQ(utf8::sanitize("ไ\xed\xa0\x80\xe0\xb8"), "ไ\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Strings, OnlyPlainWebAddressesPass) {
    EXPECT_TRUE(isWebUrl("https://example.test/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "-x", "http://a b", "http://a\n", "javascript:a()"}) {
        EXPECT_FALSE(isWebUrl(url)) << url;
    }
}

TEST(Compression, IgnoresTheChecksumAndKeepsToTheLimit) {
    const std::string text(100000, 'a');
    std::string stream = compression::deflate(text);
    stream.back() ^= 1;
    EXPECT_EQ(compression::inflate(stream, text.size()), text);
    // The limit is inclusive: 100000 bytes pass at a limit of 100000, and at 99999 there is no
    // result rather than a shortened one.
    EXPECT_FALSE(compression::inflate(stream, text.size() - 1));
    EXPECT_FALSE(compression::inflate(stream.substr(0, 20), text.size()));
    EXPECT_FALSE(compression::inflate("", text.size()));
}

TEST(Files, StayPrivateAndInsideTheirFolder) {
    const files::TemporaryFolder folder;
    ASSERT_TRUE(files::writeAtomically(folder.path() / "note", "text"));
    ASSERT_TRUE(Sqlite::open(folder.path() / "db"));
    EXPECT_EQ(files::read(folder.path() / "note"), "text");
    // The empty name stands for the folder itself, which must be closed to group and others too.
    for (const char* name : {"", "note", "db"}) {
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(fs::status(folder.path() / name).permissions() & others, fs::perms::none) << name;
    }
    for (const char* name : {"../x", "a/../../x", "/etc/passwd", ""})
        EXPECT_FALSE(files::inside(folder.path(), name));
}

TEST(Log, GoesToARotatedPrivateFileAndWarnsOnStandardError) {
    const files::TemporaryFolder folder;
    const fs::path file = folder.path() / "log";
    ASSERT_TRUE(files::writeAtomically(file, "from before\n"));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // The inner scope ends the logging before the captured streams and the files are read.
        const log::ToFile toFile(file, 100);
        for (int line = 0; line < 30; ++line) log::info(fmt::format("line {}", line));
        log::warning("the warning");
    }
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "the warning\n");
    EXPECT_EQ(console, "");

    const std::string older = files::read(file.string() + ".1").value_or("");
    const std::string newest = files::read(file).value_or("");
    EXPECT_TRUE(newest.ends_with("line 29\nthe warning\n")) << newest;
    EXPECT_LE(newest.size(), 100 + 8);
    EXPECT_TRUE(older.ends_with("\n")) << older;
    // The 30 lines and the warning come to 70 + 160 + 12 = 242 bytes, enough to rotate more than
    // once and push the first content out.
    EXPECT_EQ(older.find("from before"), std::string::npos) << "only one old file is kept";
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

TEST(Owner, EndsItsHandlesAndGuardedCallbacks) {
    auto owner = std::make_unique<Owner>();
    const Weak<Owner> handle = owner.get();
    int calls = 0;
    const auto callback = owner->guard([&] { ++calls; });
    callback();
    owner.reset();
    // The callback outlives its owner; calling it then does nothing, so the count stays at 1.
    callback();
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kingdoms
