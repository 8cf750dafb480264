/*
 * Shows the chat as a web page that is rebuilt from the model's lines at each chat event, written
 * to a temporary file and loaded into a web view next to the input field. Typed lines go to the
 * channel that the radio buttons have chosen. A tapped link comes back as an address, which is
 * looked up among the stored link data and opens either a gear card or a replay. While one of
 * these is up, the field is hidden and the page removed; the field's visibility is also the sign
 * by which an update knows whether to show the page.
 */
#include "scenes/social/chat/SceneChat.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"
#include "runtime/FileTool.h"
#include "runtime/LibSocket.h"
#include "scenes/social/chat/NoticeTicker.h"
#include "scenes/social/chat/chatMarkup.h"
#include "scenes/social/chat/replay.h"
#include "ui/windows/ToolEquipTip.h"

namespace kingdoms {
namespace {

constexpr const char* kPageFile = "chat.html";
constexpr Rect kPageArea{40, 85, 400, 165};
constexpr Rect kFieldArea{31, 271, 330, 32};
// Page and field rise by the same amount for the keyboard: the field from 271 to 95, the page from
// 85 to -91.
constexpr double kLift = 176;
constexpr Millis kLinkDelay = 1000;

/// The channel of a kingdom or an alliance is its id, followed by these two digits.
constexpr int kKingdomChannel = 5;
constexpr int kAllianceChannel = 7;

/// 0 for a player who belongs to none.
int channelOf(const Value& id, int kind) {
    // Id 12 gives 1205 for a kingdom and 1207 for an alliance; a product too large for an int is
    // clamped.
    return id.asInt() == 0 ? 0 : saturate<int>(id.asNumber() * 100 + kind);
}

}  // namespace

void SceneChat::init(const std::string& link) {
    addSideBars();
    gameKit.framedPanel(
        {.parent = ui, .x = 10, .y = 44, .point = Anchor::TopLeft, .width = 460, .height = 223});
    gameKit.well(ui, {32, 60, 416, 194});
    addChannels();
    addInput();
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});

    listen(events::kUpdateChat, [this](const Event& /*event*/) { updateChat(); });
    // Needs the field from addInput(), whose visibility it reads.
    updateChat();
    if (!link.empty()) sendSoon(link);

    ticker_ = ui->add<NoticeTicker>(Point{240, 75});
    // Registered after the ticker exists, because the listener uses it unchecked.
    listen(protocol::S_USER_NOTICE, &SceneChat::Listener224);
}

void SceneChat::removeSelf() {
    // Not close(), whose action would bring the page back.
    if (card_) card_->container->removeSelf();
}

void SceneChat::addChannels() {
    const Value userData = model.getUser();
    const std::array captions{"button_world", "button_kingdom", "button_alliance"};
    const std::array channels{kWorldChannel, channelOf(userData["countryId"], kKingdomChannel),
                              channelOf(userData["allianceId"], kAllianceChannel)};
    // The buttons' values run from 1 to 3, the array from 0 to 2. Without a value the world
    // channel is taken. The array is captured by value since it must outlive this method.
    const auto group = libUI.newRadioGroup(
        [this, channels](const RadioGroup& radios) { channel_ = channels[radios.value().value_or(1) - 1]; });
    for (int i = 0; i < std::ssize(channels); ++i) {
        libUI
            .newRadioButton({.parent = ui,
                             .x = 60 + 90 * i,
                             .y = 25,
                             .text = _(captions[i]),
                             .value = i + 1,
                             .group = group})
            ->setEnabled(channels[i] != 0);
    }
    group->buttons().front()->setSelected(true);
}

void SceneChat::addInput() {
    mInput_ = libUI.newTextInput({.parent = ui,
                                  .x = kFieldArea.x,
                                  .y = kFieldArea.y,
                                  .width = kFieldArea.width,
                                  .height = kFieldArea.height,
                                  .lift = Lift{.screen = kLift, .fieldY = kFieldArea.y - kLift},
                                  .root = this,
                                  .beganHandler = [this] { shiftPage(-kLift); },
                                  .endedHandler = [this] { shiftPage(0); }});
    libComponent.blueSmallButton({.parent = ui,
                                  .x = 382,
                                  .y = kFieldArea.center().y,
                                  .width = 36,
                                  .height = kFieldArea.height,
                                  .text = _("button_sent"),
                                  .onRelease = [this] { sendTypedLine(); }});
}

void SceneChat::sendTypedLine() {
    const std::string text = mInput_->getText();
    if (text.empty()) return;
    // The field is cleared only when send() reports success, so a line that did not go out can be
    // sent again.
    if (client.libSocket.send(protocol::C_CHAT, {channel_, text})) mInput_->setText("");
}

/// The timer is the client's, so that the link goes out although the player has left the screen.
void SceneChat::sendSoon(std::string messages) {
    stage.scheduler().after(client, kLinkDelay, [&of = client, messages = std::move(messages)] {
        // The user may be gone by the time the delay is over, so this is checked now and not when
        // the timer is set.
        if (of.model.getUser().isPresent()) of.libSocket.send(protocol::C_CHAT, {kWorldChannel, messages});
    });
}

void SceneChat::updateChat() {
    std::string entries;
    // Each rebuild stores the links anew: two links that were numbers 1 and 2 become 3 and 4 on
    // the next page, while 1 and 2 still resolve.
    for (const ChatLine& line : model.chats)
        entries += chatMarkup::pageEntry(line.text, line.color, client.state<ChatLinks>().eventData);
    // The file is written even while the page is covered, so that uncover() loads the newest
    // lines.
    client.state<FileTool>().WriteToTmpFile(kPageFile,
                                            chatMarkup::page(entries, stage.device().model == "iPad"));
    if (mInput_->isVisible()) showPage();
}

void SceneChat::showPage() {
    stage.showWebView(*this, {.area = kPageArea,
                              .url = kPageFile,
                              .baseFolder = stage.device().temporary,
                              .hasBackground = false,
                              .scrollToEnd = true,
                              .onUrl = [this](const UrlEvent& event) { return onWebViewFormAction(event); }});
    page_ = stage.webView();
    // Beside the field it shares its fate: out of sight under any window, and gone with the screen.
    mInput_->getRealInputField()->parent()->insert(page_);
    // A new view starts at its resting place, so the shift is applied again in case the keyboard
    // is up.
    shiftPage(shift_);
}

void SceneChat::shiftPage(double shift) {
    // Kept even when there is no page, for the next one that showPage() creates.
    shift_ = shift;
    if (page_) page_->setY(kPageArea.y + shift);
}

bool SceneChat::onWebViewFormAction(const UrlEvent& event) {
    if (event.errorCode) {
        log::warning(fmt::format("the chat page did not load: error {}", *event.errorCode));
        return true;
    }
    const auto target = chatMarkup::targetOf(event.url, client.state<ChatLinks>().eventData);
    if (!target) return true;

    // targetOf() fills one of the two: without gear there is a report id that is not empty.
    if (target->gear.isPresent()) {
        openCard(target->gear);
    } else {
        cover();
        replayOver(*this, target->reportId, [this] { uncover(); });
    }
    return true;
}

void SceneChat::openCard(const Value& tipInfo) {
    card_ = libUI.newWindow<ToolEquipTip>(tipInfo);
    // A card that closes while opening has already run uncover(). Calling cover() before the check
    // would leave the field hidden with nothing left to bring it back.
    card_->open(this, [this] { uncover(); });
    // A forged card has closed already.
    if (card_) cover();
}

void SceneChat::cover() {
    stage.setKeyboardFocus(nullptr);
    mInput_->setVisible(false);
    // Removed, not just hidden: the weak pointer becomes empty, which tells uncover() to load the
    // page again.
    removeNode(page_);
}

void SceneChat::uncover() {
    mInput_->setVisible(true);
    if (!page_) showPage();
}

void SceneChat::Listener224(const ReplyEvent& event) {
    if (exception.throw_(event)) return;
    auto [text, url] = chatMarkup::readJumpLink(event.value["content"].asText());
    // An empty notice leaves the previous one running.
    if (!text.empty()) ticker_->showTheNotice(std::move(text), std::move(url));
}

}  // namespace kingdoms
