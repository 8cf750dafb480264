/*
 * Prefills the shared mail editor for an answer: the sender of the old mail becomes the receiver,
 * and the translated reply prefix goes before its title. The return button leaves.
 */
#include "scenes/social/mail/ReplyMail.h"

namespace kingdoms {

void ReplyMail::init(const std::string& title, const std::string& sender) {
    addForm({.receiver = sender, .subject = _("mail_Re") + title, .lineHeight = 37, .sendKey = "mail_Send"});
    libUI.newImageButton({.parent = ui,
                          .x = 420,
                          .y = kButtonRow,
                          .imgPath = "image/button/button_1.png",
                          .text = _("mail_Return"),
                          .name = "returnButton",
                          .onRelease = [this] { leave(); }});
}

}  // namespace kingdoms
