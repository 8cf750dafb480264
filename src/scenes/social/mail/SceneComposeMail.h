#pragma once

#include "scenes/social/mail/MailEditor.h"

namespace kingdoms {

/// Writes a new mail. An opener other than the mailbox sets `fun`.
class SceneComposeMail : public MailEditor {
public:
    using MailEditor::MailEditor;

    void init(const std::string& receiver = {}, const std::string& subject = {},
              const std::string& body = {});
};

}  // namespace kingdoms
