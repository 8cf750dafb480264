#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/XmlParser.h"

namespace kingdoms {

class ResourceManager;

/// Takes chat and mail markup apart and rewrites it for a page. What parses an anchor passes
/// XmlParser::XmlError on to its caller.
namespace HtmlTool {

struct TagPair {
    std::string open;
    std::string close;
};

/// A text cut around its first anchor or button mark. Without one, `after` is the whole text.
struct Split {
    std::optional<std::string_view> tag;
    std::string_view before;
    std::string_view after;
};

struct Enclosed {
    std::string_view inner;
    std::string_view after;
};

struct Anchor {
    std::string label;
    /// The first child.
    XmlParser::XmlNode content;
    std::optional<std::string> href;
};

TagPair build_tag_font_color(int red, int green, int blue);
Split split_tag_a(std::string_view text);
std::optional<Enclosed> split_by_char(std::string_view text, char open, char close);
/// Replaces `delimited` ("[name]") if the first occurrence of its inner text has those delimiters.
std::optional<std::string> replace_special_pattern(std::string_view text, std::string_view delimited,
                                                   std::string_view replacement);
Anchor parse_tag_a(std::string_view anchor);
/// Replaces every anchor by its content.
std::string handle_remove_tag_a(std::string_view text);

/// Turns anchors and button marks into elements that call the page's `act(N)`, and remembers what each
/// N stands for. A number keeps its meaning when older ones are dropped.
class Rewriter {
public:
    struct ButtonMark {
        int kind = 0;
        std::string event;
    };

    explicit Rewriter(std::string mailIconPath) : mailIconPath_(std::move(mailIconPath)) {}

    int add_event_tag(std::string text);
    std::optional<std::string> get_event_tag(int number) const;
    /// Drops the oldest entry when there are more than fifty.
    void shift_event_tags();

    static Split split_button_tag(std::string_view text);
    static std::optional<ButtonMark> handle_analysis_button_tag(std::string_view mark);
    std::string handle_replace_tag_a(std::string_view text);
    std::string handle_replace_button_tag(std::string_view text);

private:
    std::string mailIconPath_;
    std::deque<std::string> eventTags_;
    int firstNumber_ = 1;
};

Rewriter newTool(const ResourceManager& resources);

}  // namespace HtmlTool
}  // namespace kingdoms
