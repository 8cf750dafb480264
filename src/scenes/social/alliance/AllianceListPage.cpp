/*
 * Shows the alliances in a grid that grows page by page. Replies go through the model, and the
 * grid is redrawn from there unless a later page can simply be added.
 */
#include "scenes/social/alliance/AllianceListPage.h"

namespace kingdoms {
namespace {

constexpr AllianceGrid::Look kGrid{
    .view = {31, 33, 418, 236}, .rowGap = 10, .inset = {8, 4}, .showsLevels = true};

}  // namespace

AllianceListPage::AllianceListPage(Stage& onStage, Screen& home)
    : AlliancePage(onStage, home),
      grid_(add<AllianceGrid>(client, kGrid, [this](int page) { requestPage(page); })) {}

void AllianceListPage::open() {
    // A grid drawn earlier shows the stored reply again while the fresh one is on its way.
    if (grid_->isDrawn()) updateAllianceList();
    requestPage({});
}

void AllianceListPage::requestPage(std::optional<int> page) {
    request(protocol::C_ALLIANCE_LIST, &AllianceListPage::Listener1218, {{"page", page}});
}

void AllianceListPage::updateAllianceList() {
    grid_->show(model[protocol::S_ALLIANCE_LIST]);
}

void AllianceListPage::Listener1218(const ReplyEvent& event) {
    if (!store(event)) return;
    // Appending keeps the pages already on show, which a redraw would replace.
    grid_->isContinuedBy(event.value) ? grid_->append(event.value) : updateAllianceList();
}

}  // namespace kingdoms
