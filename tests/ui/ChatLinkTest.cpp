/*
 * Checks the exact text of a chat link to a piece of gear, given inputs full of markup.
 */
#include <gtest/gtest.h>

#include "ui/ChatLink.h"

namespace kingdoms {
namespace {

TEST(ChatLinkTest, AGearLinkCarriesNoMarkupOfItsInputs) {
    const data::GearType type{.id = 1007,
                              .name = "<b>&",
                              .type = 1,
                              .needLevel = 20,
                              .equipIcon = 6,
                              .equipBaseAttribute = {},
                              .desc = {}};
    const data::GearColorType quality{.id = 2, .quality = {}, .color = {}, .htmlColor = "#a5ffa5"};

    EXPECT_EQ(ChatLink::gear(type, quality, "\"><img>", "133"),
              R"(<a href="{"linkType":"gear","data":{"id":1007,"color":2,"type":1,"effectValue":133,)"
              R"("name":"\u003cb\u003e\u0026","needLevel":20,"equipIcon":6}}">)"
              R"([<font color="#a5ffa5">&lt;b&gt;&amp;</font> ]</a>)");
}

}  // namespace
}  // namespace kingdoms
