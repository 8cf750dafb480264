/*
 * Separates the marks in a battle report's mail from its readable text, and writes the link that
 * shares the battle. bodyOf first takes out the button tags, then reads the jump link from what is
 * left; battleLink works on the raw mail instead.
 */
#include "scenes/social/mail/mailMarkup.h"

#include <fmt/core.h>

#include "base/strings.h"
#include "base/utf8.h"
#include "runtime/HtmlTool.h"
#include "scenes/social/chat/chatMarkup.h"
#include "ui/ChatLink.h"

namespace kingdoms::mailMarkup {
namespace {

// With 17 between the start and end marks, userId becomes 17 and the text on both sides is joined.
// Later tags are removed too, but the first id stays. A start mark without digits and end mark
// after it is put back as plain text, and the search goes on behind it, so the loop always
// advances.
Body takeButtonTags(std::string_view content) {
    constexpr std::string_view kStart = "[<@button.2.attack_";
    constexpr std::string_view kEnd = ">]";
    Body body;
    for (auto start = content.find(kStart); start != content.npos; start = content.find(kStart)) {
        body.text += content.substr(0, start);
        content.remove_prefix(start + kStart.size());
        const std::string_view digits = content.substr(0, content.find_first_not_of("0123456789"));
        if (content.substr(digits.size()).starts_with(kEnd)) {
            if (!body.userId) body.userId = digits;
            content.remove_prefix(digits.size() + kEnd.size());
        } else {
            body.text += kStart;
        }
    }
    body.text += content;
    return body;
}

// Steps by whole UTF-8 characters so that no dash splits one: "T12" becomes "T-1-2", and an empty
// text stays empty.
std::string withDashes(std::string_view text) {
    std::string dashed;
    for (std::size_t at = 0; at < text.size(); at = utf8::next(text, at)) {
        if (at > 0) dashed += '-';
        dashed += text.substr(at, utf8::next(text, at) - at);
    }
    return dashed;
}

// Without a bracketed group in the body, the report's title serves as caption. A report starting
// with T shows the group alone; others put the player's own name against it.
std::string captionOf(const MailRecord& mail, std::string_view ownName) {
    const auto group = HtmlTool::split_by_char(mail.content, '[', ']');
    if (!group) return fmt::format("[{}]", mail.reportTitle());
    if (mail.report.starts_with('T')) return fmt::format("[{}]", group->inner);
    return fmt::format("[{} vs  {} ]", ownName, replaceAll(group->inner, "[", " "));
}

}  // namespace

Body bodyOf(const MailRecord& mail) {
    if (!mail.is(MailRecord::kReport)) return {.text = mail.content};
    const Body unmarked = takeButtonTags(mail.content);
    auto [text, url] = chatMarkup::readJumpLink(unmarked.text);
    return {.text = std::move(text), .userId = unmarked.userId, .jumpUrl = std::move(url)};
}

std::string battleLink(const MailRecord& mail, std::string_view ownName) {
    // The caption is markup on every reader's page; as it stands, a name or body holding "<" would act there.
    return ChatLink::write("batt", withDashes(mail.report), escapeHtml(captionOf(mail, ownName)));
}

}  // namespace kingdoms::mailMarkup
