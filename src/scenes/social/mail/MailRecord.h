#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Value.h"

namespace kingdoms {

/// The mailbox's lists. The first three share its first tab.
enum class MailListType { AllLetters = 11, Personal = 12, Alliance = 13, Reports = 21, System = 31 };
enum class MailTab { Player = 1, Report, System };

MailTab tabOf(MailListType list);

struct MailRecord {
    static constexpr int kSystem = 2;
    static constexpr int kReport = 3;
    static constexpr int kPlayer = 4;
    static constexpr int kAlliance = 5;

    static MailRecord from(const Value& mail);

    bool is(int mailType) const { return type.toInt() == mailType; }
    /// Null for an unknown type.
    const char* typeIcon() const;

    // A report's title begins with a flag that says whether the battle was won.
    const char* reportIcon() const;
    std::string reportTitle() const;

    /// "6/10 12:00:00" in the device's time zone, or "2026/6/10 12:00:00".
    std::string date(bool withYear) const;

    // These two go back to the server as they came.
    Value id;
    Value type;
    bool read = false;
    std::string title;
    std::string userName;
    Seconds time = 0;
    std::string content;
    /// The id of its battle; empty when there is none.
    std::string report;
};

/// One reply of the mailbox's list.
struct MailPage {
    static constexpr int kSize = 11;

    static MailPage from(const Value& reply);

    MailListType type{};
    int number = 1;
    int totalPages = 0;
    std::vector<MailRecord> mails;
};

}  // namespace kingdoms
