/*
 * Presents gear that has just arrived, with its card and sale value, and lets the player keep or
 * sell it. Accepting only closes the window and sends nothing. Selling waits for the reply, then
 * refreshes the scene behind and closes.
 */
#include "scenes/heroes/gear/WindowScoutReturn.h"

#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/gear/GearCard.h"

namespace kingdoms {

// A click outside does not close the window, so the player has to choose one of the two buttons.
WindowScoutReturn::WindowScoutReturn(Client& of, Value commod, const GearLook& look, SceneBase* currentScene)
    : SimpleWindow(of, {.bg = "image/dialog/baseplate_small.png",
                        .offset = Point{20, 40},
                        .closeWhenClickOuside = false,
                        .blackBackGround = true}),
      commod_(std::move(commod)),
      look_(look),
      currentScene_(currentScene) {}

void WindowScoutReturn::init() {
    gameKit.titlePlate({.parent = ui, .x = 220, .y = -12, .text = _("gear_scout_return")});
    ui->add<GearCard>(client, look_, Point{24, 34})->show({.suffix = piecesText(commod_)});

    ui->addImage("image/gear/labelBg.png", {.x = 220, .y = 162, .width = 190, .height = 26});
    ui->addText(_("gear_sale_value"), {140, 153}, layout::kHeading);
    // The value comes from the same saleValue() that the gear's detail scene uses.
    layout::addPrice(libComponent, ui, {218, 152}, icon::kSilver, saleValue(*look_.gearType, commod_));

    libUI.newButton({.parent = ui,
                     .x = 158,
                     .y = 208,
                     .width = 110,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("button_accept"),
                     .onRelease = [this] { close(); }});
    libUI.newButton(
        {.parent = ui, .x = 282, .y = 208, .width = 110, .text = _("button_sale"), .onRelease = [this] {
             sell();
         }});
}

void WindowScoutReturn::sell() {
    model.get(protocol::C_EQUIP_SELL, this, &WindowScoutReturn::Listener1024, {{"id", commod_["id"]}});
}

void WindowScoutReturn::Listener1024(const ReplyEvent& event) {
    stopListening(event);
    // After a refusal the window stays open, and the gear can still be accepted.
    if (exception.throw_(event)) return;
    // The pointer is weak and turns null once the scene is gone, in which case the sale still
    // counts and there are simply no labels to refresh.
    if (currentScene_) currentScene_->updateUser();
    close();
}

}  // namespace kingdoms
