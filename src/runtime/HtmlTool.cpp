/*
 * Cuts markup at anchors and button marks and puts it together again with each of them replaced.
 * `rewrite` drives this: it takes a split function that finds the next piece and a callback that
 * words its replacement. The free functions keep no state, while a `Rewriter` stores the target of
 * each link under a number, writes that number into the page and gives the target back through
 * `get_event_tag`. The splits are views into the caller's text, which must outlive them.
 */
#include "runtime/HtmlTool.h"

#include <fmt/core.h>

#include "base/strings.h"
#include "runtime/ResourceManager.h"

namespace kingdoms::HtmlTool {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kButtonMark = "<@button.";
constexpr int kMailIconKind = 2;
constexpr std::size_t kMaxEventTags = 50;

// With "<a " and "</a>", "x<a b>c</a>y" gives the tag "<a b>c</a>", before "x" and after "y". When
// the closing part is missing there is no tag: `before` still holds what precedes the opening, but
// `after` is the whole text.
Split splitAround(std::string_view text, std::string_view open, std::string_view close) {
    const std::size_t start = text.find(open);
    if (start == kNone) return {.after = text};
    const std::size_t last = text.find(close, start);
    if (last == kNone) return {.before = text.substr(0, start), .after = text};
    const std::size_t end = last + close.size();
    return {
        .tag = text.substr(start, end - start), .before = text.substr(0, start), .after = text.substr(end)};
}

template <class Replace>
std::string rewrite(std::string_view text, Split (*split)(std::string_view), Replace replace) {
    std::string result;
    for (Split piece = split(text); piece.tag; piece = split(text)) {
        result.append(piece.before).append(replace(*piece.tag));
        // Only the text behind the piece is searched next, so markup inside a replacement is never
        // rewritten again.
        text = piece.after;
    }
    // The rest comes from `text`, not from the last split, whose `before` would repeat the start
    // of an unclosed tag.
    return result.append(text);
}

// Writes a parsed node back as markup, children included. A node without a label is plain text and
// is returned as it was parsed; only attribute values are escaped.
std::string markupOf(const XmlParser::XmlNode& node) {
    if (node.label.empty()) return node.text;
    std::string markup = "<" + node.label;
    for (const auto& [name, value] : node.xarg) markup += fmt::format(" {}=\"{}\"", name, escapeHtml(value));
    markup += '>';
    for (const XmlParser::XmlNode& child : node.children) markup += markupOf(child);
    return markup + "</" + node.label + ">";
}

}  // namespace

TagPair build_tag_font_color(int red, int green, int blue) {
    // The masks keep each part to two hex digits: 255, 128, 0 gives #FF8000, and 256 wraps to 00.
    return {fmt::format("<font color='#{:02X}{:02X}{:02X}'>", red & 0xff, green & 0xff, blue & 0xff),
            "</font>"};
}

Split split_tag_a(std::string_view text) {
    // The space in the opening keeps tags such as "<abbr>" from matching.
    return splitAround(text, "<a ", "</a>");
}

std::optional<Enclosed> split_by_char(std::string_view text, char open, char close) {
    const std::size_t start = text.find(open);
    // The search starts behind `open`, so both characters may be the same. The first `close` ends
    // the piece, without regard to nesting.
    const std::size_t end = start == kNone ? kNone : text.find(close, start + 1);
    if (end == kNone) return std::nullopt;
    return Enclosed{text.substr(start + 1, end - start - 1), text.substr(end + 1)};
}

std::optional<std::string> replace_special_pattern(std::string_view text, std::string_view delimited,
                                                   std::string_view replacement) {
    if (delimited.size() < 2) return std::nullopt;
    const std::size_t inner = text.find(delimited.substr(1, delimited.size() - 2));
    // The delimiters are one character each. For "[ab]" in "x[ab]y" the inner text is found at 2,
    // so four characters are replaced from 1. An inner text at 0 has no room for an opening
    // delimiter; the empty one of "[]" is also found at 0 and refused.
    if (inner == kNone || inner == 0 || !text.substr(inner - 1).starts_with(delimited)) return std::nullopt;
    return std::string(text).replace(inner - 1, delimited.size(), replacement);
}

Anchor parse_tag_a(std::string_view anchor) {
    for (XmlParser::XmlNode& node : XmlParser::collect(anchor)) {
        // Text around the anchor is skipped; the first element counts, whatever its label.
        if (node.label.empty()) continue;
        Anchor parsed{.label = node.label};
        if (!node.children.empty()) parsed.content = std::move(node.children.front());
        if (const auto href = node.xarg.find("href"); href != node.xarg.end()) parsed.href = href->second;
        return parsed;
    }
    return {};
}

std::string handle_remove_tag_a(std::string_view text) {
    return rewrite(text, split_tag_a,
                   [](std::string_view anchor) { return markupOf(parse_tag_a(anchor).content); });
}

int Rewriter::add_event_tag(std::string text) {
    eventTags_.push_back(std::move(text));
    // Numbering goes on after a drop: with three entries the last is 3, and once the oldest is
    // gone `firstNumber_` is 2, so the next becomes 2 + 3 - 1 = 4.
    return firstNumber_ + static_cast<int>(eventTags_.size()) - 1;
}

std::optional<std::string> Rewriter::get_event_tag(int number) const {
    if (number < firstNumber_ || number - firstNumber_ >= std::ssize(eventTags_)) return std::nullopt;
    return eventTags_[number - firstNumber_];
}

// Adding never trims the list, and one call here drops a single entry. `firstNumber_` moves along
// with the front, which keeps the remaining numbers valid.
void Rewriter::shift_event_tags() {
    if (eventTags_.size() <= kMaxEventTags) return;
    eventTags_.pop_front();
    ++firstNumber_;
}

Split Rewriter::split_button_tag(std::string_view text) {
    const Split split = splitAround(text, kButtonMark, ">");
    // An unclosed mark is reported as plain text, with `before` emptied, unlike in `split_tag_a`.
    return split.tag ? split : Split{.after = text};
}

std::optional<Rewriter::ButtonMark> Rewriter::handle_analysis_button_tag(std::string_view mark) {
    if (!mark.starts_with(kButtonMark)) return std::nullopt;
    const std::string_view rest = mark.substr(kButtonMark.size());
    const std::size_t end = rest.find('>');
    // One digit for the kind and one separator, which can be any character, must come before the
    // event. "<@button.2_mail_5>" gives kind 2 and "event:mail_5".
    if (end == kNone || end < 2 || rest[0] < '0' || rest[0] > '9') return std::nullopt;
    return ButtonMark{.kind = rest[0] - '0', .event = "event:" + std::string(rest.substr(2, end - 2))};
}

std::string Rewriter::handle_replace_tag_a(std::string_view text) {
    return rewrite(text, split_tag_a, [this](std::string_view tag) {
        const Anchor anchor = parse_tag_a(tag);
        // An anchor without a target is dropped together with its content.
        if (!anchor.href) return std::string();
        return fmt::format("<u onclick='javascript:act({})'>{}</u>", add_event_tag(*anchor.href),
                           markupOf(anchor.content));
    });
}

std::string Rewriter::handle_replace_button_tag(std::string_view text) {
    return rewrite(text, split_button_tag, [this](std::string_view tag) {
        const std::optional<ButtonMark> mark = handle_analysis_button_tag(tag);
        if (!mark) return std::string();
        // The event is stored before the kind is tested, so a mark that shows nothing still uses
        // up a number.
        const int number = add_event_tag(replaceAll(mark->event, "_", "-"));
        if (mark->kind != kMailIconKind) return std::string();
        return fmt::format("<img src='{}' align='absmiddle' onclick='javascript:act({})' />",
                           escapeHtml(mailIconPath_), number);
    });
}

Rewriter newTool(const ResourceManager& resources) {
    return Rewriter(resources.getResourcePath("Resource/iphone/mail/icon_mail_2.png").value_or("").string());
}

}  // namespace kingdoms::HtmlTool
