#pragma once

#include <string>

#include "ui/Screen.h"

namespace kingdoms {

/// What composing and replying share: three fields, their checks, the request and the way back.
class MailEditor : public Screen {
public:
    using Screen::Screen;

protected:
    static constexpr double kButtonRow = 290;

    struct Form {
        std::string receiver;
        std::string subject;
        std::string body;
        /// Of the receiver's and the subject's field.
        double lineHeight = 0;
        const char* sendKey = nullptr;
    };

    void addForm(const Form& form);
    /// Runs the return action, or else opens the mailbox.
    void leave();

private:
    TextInput* addLine(const char* labelKey, double middle, double height, const std::string& text);
    void send();
    void Listener1710(const ReplyEvent& event);

    TextInput* receiver_ = nullptr;
    TextInput* subject_ = nullptr;
    TextInput* body_ = nullptr;
};

}  // namespace kingdoms
