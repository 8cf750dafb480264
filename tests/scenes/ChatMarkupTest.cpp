/*
 * Checks how chat lines and mails become page markup and how a clicked address leads back to its
 * target. A chat line's link payload is appended to eventData, and the page gets just its position
 * in that list. A later click turns this position back into a report id or a piece of gear. Mail
 * bodies give up their marks and links in a separate step, and a shared battle is written as a
 * link in the form that chat lines carry.
 */
#include <gmock/gmock.h>

#include "scenes/social/chat/chatMarkup.h"
#include "scenes/social/mail/mailMarkup.h"

namespace kingdoms {
namespace {

using namespace std::string_literals;

const std::string kJson = R"({"linkType":"batt","data":"B-1"})";
const std::string kStartTag = "<a href=\"" + kJson + "\">";
// The same tag with its markup characters escaped, as it looks when it stays plain text.
const std::string kInertStartTag =
    "&lt;a href=&quot;{&quot;linkType&quot;:&quot;batt&quot;,&quot;data&quot;:&quot;B-1&quot;}&quot;&gt;";

TEST(ChatMarkup, ALineIsInertButForItsFirstWellFormedLink) {
    // Positions count from one: "older" already fills the first place, so the new payload is
    // number 2.
    const std::string live = "<a href=\"javascript:act(2)\">";
    // Text outside the link is escaped, even an existing entity. A NUL becomes a space and an
    // invalid byte the replacement character. A malformed or foreign link does not use up the one
    // live place, so a good link after it still works. Within the label a font tag with nothing
    // but a colour is kept; another attribute or tag gets it escaped.
    const struct {
        std::string line;
        std::string html;
    } cases[] = {
        {"<b>Ann</b> : 1 &amp; 2", "&lt;b&gt;Ann&lt;/b&gt; : 1 &amp;amp; 2"},
        {"a\0b\xff"s, "a b\xef\xbf\xbd"},
        {"<i>" + kStartTag + "one</a>" + kStartTag + "two</a>",
         "&lt;i&gt;" + live + "one</a>" + kInertStartTag + "two&lt;/a&gt;"},
        {R"(<a href="http://x">x</a>)" + kStartTag + "y</a>",
         "&lt;a href=&quot;http://x&quot;&gt;x&lt;/a&gt;" + live + "y</a>"},
        {kStartTag + "never closed", kInertStartTag + "never closed"},
        {R"(<a href=">x</a>)", "&lt;a href=&quot;&gt;x&lt;/a&gt;"},
        {kStartTag + R"([<font color="#a5ffa5">A &amp; B</font> ]</a>)",
         live + R"([<font color="#a5ffa5">A &amp; B</font> ]</a>)"},
        {kStartTag + R"(<font color="#a5ffa5" size=7>x</font></a>)",
         live + "&lt;font color=&quot;#a5ffa5&quot; size=7&gt;x&lt;/font&gt;</a>"},
        {kStartTag + R"(<font color="#" a=bc">x</font></a>)",
         live + "&lt;font color=&quot;#&quot; a=bc&quot;&gt;x&lt;/font&gt;</a>"},
        {kStartTag + "<img src=x>&amp;lt;</a>", live + "&lt;img src=x&gt;&amp;lt;</a>"},
    };
    for (const auto& [line, html] : cases) {
        std::vector<std::string> eventData{"older"};
        // The colour is written in hexadecimal: 36, 255, 0 becomes 24FF00.
        EXPECT_EQ(chatMarkup::pageEntry(line, {36, 255, 0}, eventData),
                  "<font color='#24FF00'>" + html + "<br></font>\n");
        // A line without a live link must leave the list untouched, or later positions would
        // shift.
        EXPECT_EQ(eventData.back(), html.find(live) == html.npos ? "older" : kJson) << line;
    }
}

TEST(ChatMarkup, OnlyASoundLinkHasATarget) {
    // Entries are addressed as 1 to 6. The first resolves although its linkType is "other", and
    // its hyphens are removed: T-1--2 gives T12.
    const std::vector<std::string> eventData{
        R"({"linkType":"other","data":"T-1--2"})", R"({"linkType":"gear","data":{"id":1}})",
        R"({"linkType":"gear","data":"1"})",       R"({"linkType":"batt","data":7})",
        R"({"linkType":"batt","data":"--"})",      "[1]"};
    EXPECT_EQ(chatMarkup::targetOf("vantor:1", eventData).value().reportId, "T12");
    EXPECT_EQ(chatMarkup::targetOf("vantor:2", eventData).value().gear, Value({{"id", 1}}));
    // Rejected in turn are gear given as text, a report id given as a number, an id of nothing but
    // hyphens, an entry that is no object, positions past either end, a position that is no number
    // and a foreign address.
    for (const char* url : {"vantor:3", "vantor:4", "vantor:5", "vantor:6", "vantor:7", "vantor:0",
                            "vantor:none", "chat.html"}) {
        EXPECT_FALSE(chatMarkup::targetOf(url, eventData)) << url;
    }
}

TEST(MailMarkup, OnlyAReportsMarksAreRead) {
    // Type 3 is read for marks, type 4 is left as it is. The first mark supplies the user id, and
    // later ones are removed as well. A mark with an empty id disappears, while "1x" is no id and
    // stays. A file address is not taken as a link.
    const struct {
        int type;
        std::string content;
        mailMarkup::Body body;
    } cases[] = {
        {3,
         R"(a[<@button.2.attack_12>]<b>b</b><a href="http://x/y">c</a>[<@button.2.attack_3>])",
         {"abc", "12", "http://x/y"}},
        {3, R"(<b>a</b><a href="file:///x">b</a>)", {R"(<b>a</b><a href="file:///x">b</a>)"}},
        {3, "[<@button.2.attack_1x>][<@button.2.attack_>]", {"[<@button.2.attack_1x>]", ""}},
        {4, R"([<@button.2.attack_1>]<a href="http://x">)", {R"([<@button.2.attack_1>]<a href="http://x">)"}},
    };
    for (const auto& [type, content, expected] : cases) {
        const mailMarkup::Body body = mailMarkup::bodyOf({.type = type, .content = content});
        EXPECT_EQ(std::tie(body.text, body.userId, body.jumpUrl),
                  std::tie(expected.text, expected.userId, expected.jumpUrl));
    }
}

TEST(MailMarkup, ASharedBattleIsCaptionedFromTheBodyAndEscaped) {
    const auto link = [](std::string report, std::string content) {
        return mailMarkup::battleLink(
            {.title = "1title", .content = std::move(content), .report = std::move(report)}, "<Me>");
    };
    // The caption takes the first bracketed group as the opponent.
    EXPECT_EQ(link("B", "by [X] and [Y]"),
              R"(<a href="{"linkType":"batt","data":"B"}">[&lt;Me&gt; vs  X ]</a>)");
    // For an id starting with T the group itself is the caption. Hyphens go between the id's
    // characters, which targetOf removes again, and ">" is written as a JSON escape so that it
    // cannot end the tag.
    EXPECT_EQ(link("T>1", "[<i>war]"),
              R"(<a href="{"linkType":"batt","data":"T-\u003e-1"}">[&lt;i&gt;war]</a>)");
    // Without a group the title is used, minus its first character.
    EXPECT_THAT(link("B1", "no group"), testing::EndsWith(">[title]</a>"));
}

}  // namespace
}  // namespace kingdoms
