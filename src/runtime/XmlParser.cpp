/*
 * Turns markup into a tree of nodes. collect asks nextTag for one tag at a time, hands the text
 * before it to the innermost open element, and goes on with the text after it. Open elements wait
 * on a stack above a nameless root, and closeElement moves a finished one into its parent. The
 * tags are views into the caller's text; strings are made only when a node is built.
 */
#include "runtime/XmlParser.h"

#include <fmt/core.h>

#include <optional>

#include "base/log.h"
#include "base/strings.h"

namespace kingdoms::XmlParser {
namespace {

constexpr auto kNone = std::string_view::npos;
// Nothing else belongs to a name: "<my-tag>" has the name "my" and the attribute text "-tag".
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// Other players write this markup, and the tree is walked recursively.
constexpr std::size_t kMaxDepth = 64;

struct Tag {
    std::string_view before;
    std::string_view name;
    std::string_view attributes;
    std::string_view after;
    bool closing = false;
    bool selfClosing = false;
};

std::optional<Tag> nextTag(std::string_view text) {
    for (std::size_t open = text.find('<'); open != kNone; open = text.find('<', open + 1)) {
        const bool closing = text.substr(open).starts_with("</");
        const std::size_t nameStart = open + (closing ? 2 : 1);
        const std::size_t nameEnd = text.find_first_not_of(kNameCharacters, nameStart);
        // A "<" without a name after it is plain text: in "1 < 2 <b>" the first tag is "b", and "1
        // < 2 " comes before it.
        if (nameEnd == nameStart) continue;
        const std::size_t close = text.find('>', nameEnd);
        // Without a ">" from here on, no later tag can end either. This also catches a name that
        // runs to the end of the text, where nameEnd is kNone.
        if (close == kNone) break;

        const std::string_view attributes = text.substr(nameEnd, close - nameEnd);
        return Tag{.before = text.substr(0, open),
                   .name = text.substr(nameStart, nameEnd - nameStart),
                   .attributes = attributes,
                   .after = text.substr(close + 1),
                   .closing = closing,
                   .selfClosing = attributes.ends_with('/')};
    }
    return std::nullopt;
}

// Drops blank runs between tags, but keeps the outer spaces of any other text.
void appendText(XmlNode& parent, std::string_view text) {
    if (!trim(text).empty()) parent.children.push_back({.text = std::string(text)});
}

void closeElement(std::vector<XmlNode>& stack, const std::string& name) {
    // Only the root is left, and it must stay for the final return.
    if (stack.size() == 1) throw XmlError("nothing to close with " + name);
    XmlNode element = std::move(stack.back());
    stack.pop_back();
    // Elements close in reverse order of opening: "<b><i></b>" throws here, with "i" still open.
    if (element.label != name) throw XmlError("trying to close " + element.label + " with " + name);
    stack.back().children.push_back(std::move(element));
}

}  // namespace

std::vector<XmlNode> collect(std::string_view text) {
    std::vector<XmlNode> stack(1);
    while (const std::optional<Tag> tag = nextTag(text)) {
        appendText(stack.back(), tag->before);
        XmlNode element{
            .label = std::string(tag->name), .xarg = parseargs(tag->attributes), .empty = tag->selfClosing};
        if (tag->selfClosing) {
            stack.back().children.push_back(std::move(element));
        } else if (tag->closing) {
            closeElement(stack, element.label);
        } else if (stack.size() > kMaxDepth) {
            // The root counts in the stack's size, so 64 elements may be open at once and the 65th
            // throws.
            throw XmlError("nested too deep at " + element.label);
        } else {
            stack.push_back(std::move(element));
        }
        text = tag->after;
    }
    // Text after the last tag has no tag to bring it in, so it is added here.
    appendText(stack.back(), text);
    if (stack.size() > 1) throw XmlError("unclosed " + stack.back().label);
    return std::move(stack.front().children);
}

Attributes parseargs(std::string_view text) {
    Attributes attributes;
    for (std::size_t equals = text.find('='); equals != kNone; equals = text.find('=')) {
        std::string_view name = text.substr(0, equals);
        // Keeps the run of name characters just before the "=". If the whole piece is a name,
        // kNone + 1 wraps to 0 and nothing is cut.
        name.remove_prefix(name.find_last_not_of(kNameCharacters) + 1);
        text.remove_prefix(equals + 1);
        // The "=" is already consumed, so skipping cannot loop: in a=b c="d" the first is passed
        // over and c is still found.
        if (name.empty() || !(text.starts_with('"') || text.starts_with('\''))) continue;
        // Looks for the same quote that opened the value, so the other kind may stand inside it. A
        // repeated name keeps its last value.
        const std::size_t end = text.find(text.front(), 1);
        if (end == kNone) continue;
        attributes[std::string(name)] = text.substr(1, end - 1);
        text.remove_prefix(end + 1);
    }
    return attributes;
}

void recusive_print(const std::vector<XmlNode>& nodes, int depth) {
    const std::string indent(depth, '\t');
    for (const XmlNode& node : nodes) {
        if (node.label.empty()) {
            log::info(fmt::format("{}text\t{}", indent, escapeControls(node.text)));
            continue;
        }
        log::info(fmt::format("{}label\t{}", indent, node.label));
        for (const auto& [name, value] : node.xarg)
            log::info(fmt::format("{}\t{}\t{}", indent, name, escapeControls(value)));
        recusive_print(node.children, depth + 1);
    }
}

}  // namespace kingdoms::XmlParser
