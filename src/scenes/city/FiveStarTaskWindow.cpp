/*
 * Asks for a rating and offers gold for it; the cancel button asks for confirmation before the
 * window closes. Agreeing registers a listener for the server's answer, sends the request, opens
 * the rating page and closes the window, in that order. The answer is handled outside the window
 * by fiveStarTaskDone, which shows an alert on success.
 */
#include "scenes/city/FiveStarTaskWindow.h"

#include "runtime/I18n.h"
#include "runtime/LibSocket.h"

namespace kingdoms {
namespace {

constexpr double kMiddle = 190;
constexpr double kButtonRow = 166;
constexpr int kStars = 5;

/// The window is gone by the time the answer comes, so the client listens for it.
void fiveStarTaskDone(Client& client, const ReplyEvent& event) {
    // Taken off at the first answer; otherwise the next rating would add a second listener and the
    // alert would show twice.
    client.stage.bus().unlisten(event.name, client);
    if (!client.exception.throw_(event)) client.navigator.newAlert(client.i18n._("task_five_stars_done"));
}

}  // namespace

void FiveStarTaskWindow::init() {
    libUI.newLabel({.parent = ui,
                    .y = 18,
                    .text = _("task_five_stars_label"),
                    .size = 17,
                    .font = Font::Bold,
                    .textColor = LibUI::goldColor,
                    .shadowColor = kBlack,
                    .bounds = {0, 0, 2 * kMiddle, 20}});
    // The offsets run from -2 to 2, centring the row on 190: 138, 164, 190, 216 and 242.
    for (int star = 0; star < kStars; ++star)
        ui->addImage("image/task/star_light.png", {.x = kMiddle + (star - 2) * 26, .y = 57});
    ui->addText(_("task_five_stars_note"), {40, 76},
                {.size = 13, .color = LibUI::brightYellowColor, .width = 300, .align = Align::Center});
    libComponent.iconLabel(
        {.parent = ui, .x = kMiddle - 22, .y = 120, .frame = icon::kGold, .text = "30", .offset = 2});

    libComponent.okButton(
        {.parent = ui, .x = kMiddle - 56, .y = kButtonRow, .onRelease = [this] { rate(); }});
    libComponent.cancelButton({.parent = ui, .x = kMiddle + 56, .y = kButtonRow, .onRelease = [this] {
                                   libUI.newConfirm(this, _("task_five_stars_cancel"), [this] { close(); });
                               }});
}

void FiveStarTaskWindow::rate() {
    // Stops a second tap during closing from sending the request twice.
    if (isClosing()) return;
    // Listening starts before the send, so the answer cannot be missed. The callback holds the
    // client by reference and nothing of the window.
    stage.bus().listen(events::reply(protocol::S_FIVE_STARS_TASK), client,
                       [&of = client](const ReplyEvent& event) { fiveStarTaskDone(of, event); });
    client.libSocket.send(protocol::C_FIVE_STARS_TASK,
                          {Value{{"op", protocol::C_FIVE_STARS_TASK}, {"state", 1}}.dump()});
    stage.platform().device->openUrl(model.updateUrl.empty() ? _("task_estimate_url") : model.updateUrl);
    close();
}

}  // namespace kingdoms
