/*
 * Declares the reading screen, whose members hold the mail on show and the way back to the
 * mailbox.
 */
#pragma once

#include <string>

#include "scenes/social/mail/MailRecord.h"
#include "scenes/social/mail/mailMarkup.h"
#include "ui/Screen.h"

namespace kingdoms {

/// Shows one mail, whatever its name says; `SceneComposeMail` is the screen that sends one.
class SendMail : public Screen {
public:
    using Screen::Screen;

    void init(MailListType listType, const MailRecord& mail);

private:
    void addHeading();
    void addBox(const Rect& area, const std::string& text, double indent);
    std::string sender() const;
    void addBody(const mailMarkup::Body& body);
    void addButtons(const mailMarkup::Body& body);
    void addButton(double left, const char* key, ButtonColor color, Action action);

    void deleteMail();
    void locate(const std::string& userId);
    void share();
    void toMailbox();

    void Listener1704(const ReplyEvent& event);
    void Listener1706(const ReplyEvent& event);
    void Listener1712(const ReplyEvent& event);

    // A copy, so the handlers can use it for as long as the screen lives.
    MailRecord mailINfo_;
    // The list the mail was opened from, sent along with a deletion; the tab below is derived from
    // it.
    MailListType typeId_{};
    MailTab defaultType_{};
};

}  // namespace kingdoms
