/*
 * Builds the shop's frame and its two pages, and lets the tab bar open the page that is chosen.
 * Both pages hold a reference to this screen, and they call its updateUser() to refresh the purse
 * after drawing a grid, so the purse is made before them.
 */
#include "scenes/tasks/shop/SceneBox.h"

#include "scenes/tasks/shop/BoxPage.h"
#include "scenes/tasks/shop/EmporiumPage.h"

namespace kingdoms {

void SceneBox::init(Tab tab, Shelf shelf) {
    addFrame();
    purse_ = ui->add<Purse>(client);
    Group* mainContainer = ui->addGroup();
    auto* emporium = mainContainer->add<EmporiumPage>(*this);
    auto* boxes = mainContainer->add<BoxPage>(*this);

    libUI.newTabBar({
        .parent = ui,
        .x = 18,
        .y = 9,
        .labels = {_("button_emporium"), _("button_box")},
        .initialIndex = static_cast<int>(tab),
        .viewPort = mainContainer,
        .changeHandler =
            [emporium, boxes](const TabEvent& event) {
                // The index is cast straight to Tab, so the labels must keep the order of that
                // enum, with the emporium as 1.
                static_cast<Tab>(event.index) == Tab::Emporium ? emporium->open() : boxes->open();
            },
    });
    boxes->addShelves(shelf);
    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});
}

}  // namespace kingdoms
