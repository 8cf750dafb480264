#pragma once

#include "scenes/social/mail/MailEditor.h"

namespace kingdoms {

/// Answers a player's mail.
class ReplyMail : public MailEditor {
public:
    using MailEditor::MailEditor;

    void init(const std::string& title, const std::string& sender);
};

}  // namespace kingdoms
