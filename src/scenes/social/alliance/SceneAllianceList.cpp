/*
 * Shows the alliances page by page, with a button that leads to the founding scene. The grid calls
 * requestPage when it wants a page, and the reply comes to Listener1218, which either appends it
 * to the grid or draws the grid anew from the model.
 */
#include "scenes/social/alliance/SceneAllianceList.h"

#include "scenes/social/alliance/AllianceGrid.h"
#include "scenes/social/alliance/SceneAllianceFound.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

constexpr AllianceGrid::Look kGrid{.view = {31, 33, 426, 236}, .rowGap = 8, .inset = {8, 8}};

}  // namespace

void SceneAllianceList::init() {
    addPanel(*this, _("alliance_list_title"));
    grid_ = ui->add<AllianceGrid>(client, kGrid, [this](int page) { requestPage(page); });
    Button* found = libUI.newButton({.parent = ui,
                                     .x = 78,
                                     .y = kFooterY,
                                     .width = 132,
                                     .buttonColor = ButtonColor::Blue,
                                     .text = _("alliance_button_found"),
                                     .onRelease = [this] { toFoundScene(); }});
    // A player whose countryId is 0 sees the button but can't use it.
    found->setEnabled(model.getUser()["countryId"].asInt() != 0);
    libComponent.returnButton({.parent = ui, .onRelease = [this] { toMainScene(); }});
    requestPage(1);
}

void SceneAllianceList::requestPage(int page) {
    model.get(protocol::C_ALLIANCE_LIST, this, &SceneAllianceList::Listener1218, {{"page", page}});
}

void SceneAllianceList::update() {
    grid_->show(model[protocol::S_ALLIANCE_LIST]);
}

// A refusal opens no dialog: this is where the player lands after one.
void SceneAllianceList::Listener1218(const ReplyEvent& event) {
    stopListening(event);
    // Stored before the drawing, because update reads the list from the model and not from the
    // event.
    model.set(event);
    // An error while the list is drawn, as on a later page, leaves the rows as they are.
    if (grid_->isDrawn() && Exception::codeOf(event) != 0) return;
    grid_->isContinuedBy(event.value) ? grid_->append(event.value) : update();
}

void SceneAllianceList::toFoundScene() {
    libScene.open<SceneAllianceFound>();
}

}  // namespace kingdoms
