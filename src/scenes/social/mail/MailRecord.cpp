/*
 * Converts the server's mail replies into typed records and derives what the mailbox displays from
 * them: icons, titles, dates and page counts. MailPage::from() reads a whole reply and calls
 * MailRecord::from() for each mail in it.
 */
#include "scenes/social/mail/MailRecord.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <ctime>

#include "base/numbers.h"
#include "base/utf8.h"

namespace kingdoms {
namespace {

constexpr const char* kSystemIcon = "image/mail/u13_original.png";
constexpr const char* kWonIcon = "image/mail/u11_original.png";
constexpr const char* kLostIcon = "image/mail/u15_original.png";
/// By mail type, from 1.
constexpr std::array countTypeImg{kSystemIcon, kSystemIcon, kWonIcon, "image/mail/categoryTab/n2.png",
                                  "image/mail/categoryTab/n3.png"};

}  // namespace

MailTab tabOf(MailListType list) {
    if (list == MailListType::Reports) return MailTab::Report;
    // Any other value, even one without an enumerator, falls to the player tab.
    return list == MailListType::System ? MailTab::System : MailTab::Player;
}

MailRecord MailRecord::from(const Value& mail) {
    return {.id = mail["id"],
            .type = mail["type"],
            .read = mail["read"].toNumber() != 0,
            .title = mail["title"].asText(),
            .userName = mail["userName"].asText(),
            .time = mail["time"].asLong(),
            .content = mail["content"].asText(),
            .report = mail["report"].isBool() ? "" : mail["report"].asText()};
}

const char* MailRecord::typeIcon() const {
    const int number = type.asInt();
    // Type 4 takes the entry at index 3; 0 and 6 are out of range and give null.
    return number >= 1 && number <= std::ssize(countTypeImg) ? countTypeImg[number - 1] : nullptr;
}

const char* MailRecord::reportIcon() const {
    // An empty title counts as lost.
    return title.starts_with('1') ? kWonIcon : kLostIcon;
}

std::string MailRecord::reportTitle() const {
    // Cuts off one whole UTF-8 character, not just a byte: 1Raid becomes Raid.
    return title.empty() ? title : title.substr(utf8::next(title, 0));
}

std::string MailRecord::date(bool withYear) const {
    const std::time_t instant = time;
    std::tm local{};
    // A time that cannot be converted gives an empty date.
    if (!localtime_r(&instant, &local)) return {};
    const std::string day = fmt::format("{}/{} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday,
                                        local.tm_hour, local.tm_min, local.tm_sec);
    // tm_year counts from 1900; the sum is made in 64 bits so that a far-off year cannot overflow.
    return withYear ? fmt::format("{}/{}", local.tm_year + std::int64_t{1900}, day) : day;
}

MailPage MailPage::from(const Value& reply) {
    const Value pageInfo = reply["pageInfo"];
    // The page number falls back to 1. The second entry counts mails, not pages: 23 mails make 23
    // / 11, rounded up to 3 pages, and 0 mails make 0.
    MailPage page{.type = static_cast<MailListType>(reply["type"].asInt()),
                  .number = pageInfo.at(0).asInt(1),
                  .totalPages = saturate<int>(std::ceil(pageInfo.at(1).asNumber() / kSize))};
    for (const Value& mail : reply["mails"].items()) {
        // Entries that are not objects are skipped, so a page may hold fewer mails than the reply
        // lists.
        if (mail.isObject()) page.mails.push_back(MailRecord::from(mail));
    }
    return page;
}

}  // namespace kingdoms
