#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scenes/social/mail/MailRecord.h"

/// The marks in the body of a battle report's mail.
namespace kingdoms::mailMarkup {

struct Body {
    std::string text;
    /// The digits of the first `MailButtonTag`: the id of the player to look for.
    std::optional<std::string> userId;
    std::optional<std::string> jumpUrl;
};

/// Any other mail's body is shown as it stands.
Body bodyOf(const MailRecord& mail);

/// The `ChatLink` with which the player of that name shares the mail's battle.
std::string battleLink(const MailRecord& mail, std::string_view ownName);

}  // namespace kingdoms::mailMarkup
