/*
 * Fills the shared mail editor from three texts, which default to empty for a blank mail, and adds
 * a return button.
 */
#include "scenes/social/mail/SceneComposeMail.h"

namespace kingdoms {

void SceneComposeMail::init(const std::string& receiver, const std::string& subject,
                            const std::string& body) {
    addForm(
        {.receiver = receiver, .subject = subject, .body = body, .lineHeight = 40, .sendKey = "button_sent"});
    libComponent.returnButton({.parent = ui, .onRelease = [this] { leave(); }});
}

}  // namespace kingdoms
