/*
 * Shows a single mail and offers what can be done with it. init copies the mail into the screen,
 * reports an unread one as read, splits the body into text and marks, and then builds heading,
 * body and buttons from the two. The buttons either open another screen directly or send a request
 * whose listener moves on when the server agrees; after a refusal the screen stays.
 */
#include "scenes/social/mail/SendMail.h"

#include "scenes/social/chat/replay.h"
#include "scenes/social/mail/ReplyMail.h"
#include "scenes/social/mail/SceneMailList.h"

namespace kingdoms {
namespace {

constexpr Rect kSenderBox{80, 39, 210, 30};
constexpr Rect kDateBox{294, 39, 153, 30};
constexpr Rect kSubjectBox{80, 71, 367, 30};
constexpr Rect kBodyArea{32, 103, 415, 153};
constexpr double kJumpLineHeight = 30;
constexpr int kTitleLength = 15;

constexpr double kButtonRow = 290;
constexpr double kLeftEdge = 10;
constexpr double kButtonWidth = 70;

}  // namespace

// The three members are set first because the methods below and the button handlers read them.
// defaultType_ is the tab that toMailbox returns to.
void SendMail::init(MailListType listType, const MailRecord& mail) {
    mailINfo_ = mail;
    typeId_ = listType;
    defaultType_ = tabOf(listType);
    if (!mail.read) {
        model.get(protocol::C_MAIL_MARK, this, &SendMail::Listener1706,
                  {{"ids", mail.id}, {"types", mail.type}, {"times", utils.getCurrTime()}});
    }

    const mailMarkup::Body body = mailMarkup::bodyOf(mail);
    addFrame(_("mail_reading"));
    addHeading();
    addBody(body);
    addButtons(body);
}

void SendMail::addHeading() {
    for (const auto& [key, box] : {std::pair{"mail_From", kSenderBox}, {"mail_Subject", kSubjectBox}}) {
        ui->addText(_(key), {}, {.font = Font::Bold, .color = LibUI::darkGoldColor})
            ->place(Anchor::CenterLeft, kBodyArea.x + 4, box.center().y);
    }
    addBox(kSenderBox, sender(), 10);
    addBox(kDateBox, mailINfo_.date(/*withYear=*/true), 10);

    const bool isReport = mailINfo_.is(MailRecord::kReport);
    const std::string title = isReport ? mailINfo_.reportTitle() : mailINfo_.title;
    // The text starts at 80 + 36 = 116, which leaves room for the icon, 23 wide and centred at 80
    // + 19 = 99.
    addBox(kSubjectBox, Utils::cutTheWord(title, kTitleLength, true), 36);
    if (const char* icon = isReport ? mailINfo_.reportIcon() : mailINfo_.typeIcon())
        ui->addImage(icon, {.x = kSubjectBox.x + 19, .y = kSubjectBox.center().y, .width = 23, .height = 23});
}

void SendMail::addBox(const Rect& area, const std::string& text, double indent) {
    gameKit.well(ui, area);
    ui->addText(
        text, {area.x + indent, area.y + 5},
        {.size = 13, .color = LibUI::brightYellowColor, .width = area.width - indent - 4, .height = 20});
}

// Alliance, system and report mails show a translated name; only the remaining kinds show the user
// name stored in the mail.
std::string SendMail::sender() const {
    if (mailINfo_.is(MailRecord::kAlliance)) return _("mail_Alliance");
    if (mailINfo_.is(MailRecord::kSystem) || mailINfo_.is(MailRecord::kReport)) return _("mail_Systen");
    return mailINfo_.userName;
}

void SendMail::addBody(const mailMarkup::Body& body) {
    // A jump link takes a line of 30 from the top of the area: the text then starts at 133 instead
    // of 103 and is 123 high instead of 153, so its lower edge stays at 256.
    const double taken = body.jumpUrl ? kJumpLineHeight : 0;
    libUI.newTextArea({.parent = ui,
                       .x = kBodyArea.x,
                       .y = kBodyArea.y + taken,
                       .width = kBodyArea.width,
                       .height = kBodyArea.height - taken,
                       .text = body.text,
                       .name = "mailBody"});
    gameKit.watermark(ui, {kBodyArea.center().x, kBodyArea.bottom() - 1});
    if (!body.jumpUrl) return;
    // The handler holds its own copy of the address, since body is a local of init and is gone by
    // the time the player taps. The same goes for userId in addButtons.
    libUI.newLabel({.parent = ui,
                    .x = kBodyArea.x,
                    .y = kBodyArea.y + 3,
                    .text = _("mail_jumpInfo"),
                    .font = Font::Bold,
                    .textColor = LibUI::greenColor,
                    .bounds = {0, 0, kBodyArea.width, 20},
                    .linkHandler = [this, url = *body.jumpUrl] { stage.platform().device->openUrl(url); }});
}

void SendMail::addButtons(const mailMarkup::Body& body) {
    const bool isReport = mailINfo_.is(MailRecord::kReport);
    // Reply and replay share the place at 0, as a mail gets at most one of them. A report without
    // battle data gets neither.
    if (mailINfo_.is(MailRecord::kPlayer)) {
        addButton(0, "mail_Reply", ButtonColor::Green,
                  [this] { libScene.open<ReplyMail>(mailINfo_.title, mailINfo_.userName); });
    } else if (isReport && !mailINfo_.report.empty()) {
        addButton(0, "mail_report", ButtonColor::Green, [this] { replayOver(*this, mailINfo_.report); });
    }
    addButton(80, "mail_Delete", ButtonColor::Red, [this] { deleteMail(); });
    if (body.userId)
        addButton(260, "mail_view_him", ButtonColor::Blue, [this, userId = *body.userId] { locate(userId); });
    if (isReport) {
        // Wider than the buttons of addButton: 90 around a middle of 215 covers 170 to 260. That
        // fits between the delete button, which ends at 10 + 80 + 70 = 160, and the one at 260,
        // which begins at 270.
        libUI.newButton({.parent = ui,
                         .x = kLeftEdge + 205,
                         .y = kButtonRow,
                         .width = 90,
                         .buttonColor = ButtonColor::Blue,
                         .text = _("view_gear"),
                         .onRelease = [this] { share(); }});
    }
    libComponent.returnButton({.parent = ui, .onRelease = [this] { toMailbox(); }});
}

void SendMail::addButton(double left, const char* key, ButtonColor color, Action action) {
    libUI.newButton({.parent = ui,
                     .x = kLeftEdge + left + kButtonWidth / 2,
                     .y = kButtonRow,
                     .width = kButtonWidth,
                     .buttonColor = color,
                     .text = _(key),
                     .onRelease = std::move(action)});
}

// The request names the list the mail was opened from, not the mail's own type. The screen is left
// only in Listener1704, once the deletion has succeeded.
void SendMail::deleteMail() {
    model.get(protocol::C_MAIL_DELETE, this, &SendMail::Listener1704,
              {{"type", static_cast<int>(typeId_)}, {"ids", Value::array({mailINfo_.id})}});
}

void SendMail::locate(const std::string& userId) {
    model.get(protocol::C_MAIL_USERINFO, this, &SendMail::Listener1712, {{"userId", userId}});
}

void SendMail::share() {
    // The button is there for every report, so one without battle data has to be caught here; the
    // tap then does nothing.
    if (mailINfo_.report.empty()) return;
    const std::string link = mailMarkup::battleLink(mailINfo_, model.getUser()["name"].asText());
    libScene.changeInterface(this, navigator.sceneChat(link));
}

void SendMail::toMailbox() {
    libScene.open<SceneMailList>(defaultType_);
}

void SendMail::Listener1704(const ReplyEvent& event) {
    // Listening ends before the reply is examined, so a refusal ends it too and a second try
    // registers anew.
    stopListening(event);
    if (!exception.throw_(event)) toMailbox();
}

void SendMail::Listener1706(const ReplyEvent& event) {
    stopListening(event);
    exception.throw_(event);
}

// The reply gives the player's city; its position decides which area to open, and its id is passed
// along to that scene.
void SendMail::Listener1712(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    const Value cityUser = event.value["cityUser"];
    libScene.changeInterface(
        this, navigator.sceneArea(data::areaOf(cityUser["position"].asNumber()), cityUser["cityId"].asInt()));
}

}  // namespace kingdoms
