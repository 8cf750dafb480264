/*
 * Turns chat lines that players wrote into HTML for the chat page, and turns a tapped link back
 * into what it opens. A line is split at its first valid link; the link's JSON is stored in a list
 * and the page gets only its number, while the text around it is escaped. A tap makes the page's
 * script submit a form to an address with that number, and targetOf() uses it to find the JSON
 * again. The list passed to both directions must therefore be the same one. Notices take a simpler
 * path, which only extracts a web address.
 */
#include "scenes/social/chat/chatMarkup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "base/strings.h"
#include "base/utf8.h"
#include "runtime/HtmlTool.h"
#include "runtime/Utils.h"

namespace kingdoms::chatMarkup {
namespace {

constexpr std::string_view kAnchorStart = "<a href=\"";
constexpr std::string_view kAnchorEnd = "</a>";
// Must match the addresses that the script in the page below builds.
constexpr std::string_view kScheme = "vantor:";
constexpr auto kNowhere = std::string_view::npos;

// This is a format string, so the braces of CSS and script are doubled. Its two open places take
// the font size and then the entries.
constexpr const char* kPage = R"(<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<meta name="viewport" content="width=380; initial-scale=1.0; maximum-scale=1.0; user-scalable=0;">
<style>
html {{ -webkit-text-size-adjust: none; }}
body {{ font-family: Arial; font-size: {}px; color: #FFFFFF; }}
</style>
<script>
function act(number) {{ document.form1.action = 'vantor:' + number; document.form1.submit(); }}
</script>
</head>
<body link='#66FFFF' leftmargin='0' topmargin='0' marginwidth='0' marginheight='0'>
<form id='form1' name='form1' method='post' action='vantor:none'></form>
{}<script>window.scrollTo(0, document.body.scrollHeight);</script>
</body>
)";

bool isLinkJson(std::string_view json) {
    // JSON that cannot be parsed becomes an empty value, which fails the size check. Exactly two
    // members are accepted.
    const Value link = Value::parse(json).value_or(Value());
    return link.size() == 2 && link["linkType"].isText() && link.has("data");
}

/// Control characters become blanks: a zero byte would end the page.
std::string inert(std::string_view text) {
    // Escaping comes last, so that it works on the text in its final form.
    std::string clean = utf8::sanitize(text);
    std::ranges::replace_if(
        clean, [](unsigned char c) { return c < ' '; }, ' ');
    return escapeHtml(clean);
}

/// A caption was escaped by its writer, unless it is forged.
std::string inertCaptionText(std::string_view text) {
    std::string html = inert(text);
    // Escaping has turned the ampersand of each entity into an entity itself; this undoes it for
    // these five. The ampersand's own must come last: done first, a caption that spells out an
    // entity as text would be restored twice and end up as the bare sign.
    for (const char* entity : {"lt;", "gt;", "quot;", "#39;", "amp;"})
        html = replaceAll(html, fmt::format("&amp;{}", entity), fmt::format("&{}", entity));
    return html;
}

/// Of a caption's markup, only one font colour is kept.
std::string inertCaption(std::string_view caption) {
    constexpr std::string_view kFontStart = "<font color=\"#";
    constexpr std::string_view kTagEnd = "\">";
    constexpr std::string_view kFontEnd = "</font>";
    constexpr std::size_t kDigits = 6;
    // 14 + 6 + 2 = 22 characters.
    constexpr std::size_t kTagLength = kFontStart.size() + kDigits + kTagEnd.size();

    const std::size_t start = caption.find(kFontStart);
    // The end is sought only behind a full opening tag, so once it is found the substr below is
    // sure to have all 22 characters.
    const std::size_t end = start == kNowhere ? kNowhere : caption.find(kFontEnd, start + kTagLength);
    if (end == kNowhere) return inertCaptionText(caption);
    const std::string_view tag = caption.substr(start, kTagLength);
    const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (!tag.ends_with(kTagEnd) || !std::ranges::all_of(tag.substr(kFontStart.size(), kDigits), isHex))
        return inertCaptionText(caption);

    // The three pieces of text are cleaned one by one; only the checked tag and its end pass
    // unchanged.
    return fmt::format("{}{}{}{}{}", inertCaptionText(caption.substr(0, start)), tag,
                       inertCaptionText(caption.substr(start + kTagLength, end - start - kTagLength)),
                       kFontEnd, inertCaptionText(caption.substr(end + kFontEnd.size())));
}

}  // namespace

// The JSON's own quotes make a link invalid HTML, so no parser can read it: its start tag simply ends at
// the first ">".
std::optional<LinkedLine> splitAtLink(std::string_view text) {
    // Also where the next search starts: a rejected tag is skipped and the loop moves on, so it
    // comes to an end.
    std::size_t tagEnd = 0;
    while (true) {
        const std::size_t start = text.find(kAnchorStart, tagEnd);
        // When no anchor is found, start is npos and this search fails too, so one check covers
        // both cases.
        tagEnd = text.find('>', start);
        if (tagEnd == kNowhere) return std::nullopt;

        std::string_view json = text.substr(0, tagEnd).substr(start + kAnchorStart.size());
        if (!json.ends_with('"')) continue;
        json.remove_suffix(1);
        if (!isLinkJson(json)) continue;

        const std::size_t end = text.find(kAnchorEnd, tagEnd);
        // A valid link that is never closed makes the whole line count as plain text.
        if (end == kNowhere) return std::nullopt;
        // The four parts are views into the given text and must not outlive it.
        return LinkedLine{.before = text.substr(0, start),
                          .json = json,
                          .caption = text.substr(0, end).substr(tagEnd + 1),
                          .after = text.substr(end + kAnchorEnd.size())};
    }
}

// Escaped but for its first sound link: other players' markup could run script, fetch or hide the page.
std::string pageEntry(std::string_view text, Color color, std::vector<std::string>& eventData) {
    const auto [open, close] = HtmlTool::build_tag_font_color(color.red, color.green, color.blue);
    const std::optional<LinkedLine> line = splitAtLink(text);
    if (!line) return fmt::format("{}{}<br>{}\n", open, inert(text), close);

    // Stored before the size is read below, so the first link gets number 1.
    eventData.emplace_back(line->json);
    return fmt::format("{}{}<a href=\"javascript:act({})\">{}</a>{}<br>{}\n", open, inert(line->before),
                       eventData.size(), inertCaption(line->caption), inert(line->after), close);
}

std::string page(std::string_view entries, bool isTablet) {
    return fmt::format(kPage, isTablet ? 30 : 14, entries);
}

std::optional<LinkTarget> targetOf(std::string_view url, const std::vector<std::string>& eventData) {
    if (!url.starts_with(kScheme)) return std::nullopt;
    // What is not a number becomes 0 and is turned down by the range check, as is the form's
    // initial address. Number 3 reads eventData[2].
    const int number = Value(url.substr(kScheme.size())).toInt().value_or(0);
    if (number < 1 || number > std::ssize(eventData)) return std::nullopt;

    const Value link = Value::parse(eventData[number - 1]).value_or(Value());
    const Value data = link["data"];
    if (link["linkType"] == Value("gear")) {
        if (!data.isObject()) return std::nullopt;
        return LinkTarget{.gear = data};
    }
    // Dashes are taken out of the id: T12-34 becomes T1234. Data that is not text is refused
    // below.
    std::string reportId = replaceAll(data.asText(), "-", "");
    if (!data.isText() || reportId.empty()) return std::nullopt;
    return LinkTarget{.reportId = std::move(reportId)};
}

JumpLink readJumpLink(std::string_view content) {
    const std::size_t anchor = content.find(fmt::format("{}http://", kAnchorStart));
    const std::size_t start = anchor + kAnchorStart.size();
    const std::size_t end = anchor == kNowhere ? kNowhere : content.find('"', start);
    // Without an anchor, start has wrapped around, but it is not used because this returns first.
    if (end == kNowhere) return {.text = std::string(content)};
    return {.text = Utils::removeTags(content), .url = std::string(content.substr(start, end - start))};
}

}  // namespace kingdoms::chatMarkup
