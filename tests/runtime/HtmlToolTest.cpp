/*
 * Checks the helpers that cut up and rewrite tagged text, the Rewriter that turns links and button
 * tags into numbered click events, and the XML parser. The helpers and the parser are called on
 * their own, with results compared whole. The Rewriter keeps its events between calls, so the
 * statements of its test build on one another and must stay in order.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "runtime/HtmlTool.h"

namespace kingdoms::HtmlTool {
namespace {

TEST(HtmlTool, SplitsAndReplaces) {
    EXPECT_EQ(build_tag_font_color(0, 255, 12).open, "<font color='#00FF0C'>");
    // The tag ends at the first closing tag, so the second one stays in the rest. Without a
    // closing tag there is no match, and the last field is the whole input.
    EXPECT_THAT(split_tag_a("x<a b>c</a>y</a>"), testing::FieldsAre("<a b>c</a>", "x", "y</a>"));
    EXPECT_THAT(split_tag_a("x<a b>c"), testing::FieldsAre(std::nullopt, "x", "x<a b>c"));
    EXPECT_THAT(split_by_char("]a[b]c", '[', ']').value(), testing::FieldsAre("b", "c"));
    EXPECT_EQ(replace_special_pattern("hi [Bo]!", "[Bo]", "you"), "hi you!");
    EXPECT_FALSE(replace_special_pattern("Bo [Bo]", "[Bo]", "you"));
    // An opening tag that lacks its ">" is no tag and stays as text.
    EXPECT_EQ(handle_remove_tag_a("1<a href='x'>two</a>3<a >four</a><a "), "1two3four<a ");
}

TEST(HtmlTool, RewritesAnchorsAndMarksWithLastingNumbers) {
    Rewriter tool("icon.png");
    // The double quotes inside the title must come out escaped, or its text would end the
    // attribute and start another. A link without href goes together with its text.
    EXPECT_EQ(
        tool.handle_replace_tag_a(
            R"(a<a href='{"k":1}'><font color='red' title='" onload="x'>b</font></a><a x='1'>gone</a>c)"),
        R"(a<u onclick='javascript:act(1)'><font color="red" title="&quot; onload=&quot;x">b</font></u>c)");
    // Numbering continues from the link above, so this button is event 2. The two malformed
    // buttons vanish and take no number.
    EXPECT_EQ(tool.handle_replace_button_tag("a<@button.2.attack_7>b<@button.1.x><@button.>"),
              "a<img src='icon.png' align='absmiddle' onclick='javascript:act(2)' />b");
    EXPECT_EQ(tool.get_event_tag(1), R"({"k":1})");

    while (tool.add_event_tag("more") < 51) tool.shift_event_tags();
    // The loop ends once number 51 is handed out. After this shift 1 is gone and 2 still answers
    // to its old number, which leaves room for the 50 newest.
    tool.shift_event_tags();
    EXPECT_FALSE(tool.get_event_tag(1));
    EXPECT_EQ(tool.get_event_tag(2), "event:attack-7");
}

TEST(XmlParser, BuildsTheTreeOrSaysWhatIsWrong) {
    // A "<" followed by a space is plain text. The blank between the two opening tags makes no
    // node, so the children start with the br.
    const auto nodes = XmlParser::collect("1 < 2 <p a=\"x\" b='y'> <br/>text</p>");
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_EQ(nodes[0].text, "1 < 2 ");
    EXPECT_EQ(nodes[1].xarg, (XmlParser::Attributes{{"a", "x"}, {"b", "y"}}));
    EXPECT_TRUE(nodes[1].children.at(0).empty);
    EXPECT_EQ(nodes[1].children.at(1).text, "text");

    // The last case opens 9999 tags and must end in the depth error, not in the complaint about
    // unclosed tags.
    const std::pair<std::string, const char*> broken[] = {
        {"</b>", "nothing to close with b"},
        {"<a><b></a></b>", "trying to close b with a"},
        {"<a><b>", "unclosed b"},
        {replaceAll(std::string(9999, '.'), ".", "<b>"), "nested too deep at b"},
    };
    for (const auto& each : broken) {
        EXPECT_THAT([&] { XmlParser::collect(each.first); },
                    testing::ThrowsMessage<XmlParser::XmlError>(each.second));
    }
}

}  // namespace
}  // namespace kingdoms::HtmlTool
