/*
 * Lists who raised the badge, with what contribution and between which levels. init draws whatever
 * log the model already holds and asks the server for it; the reply is stored, and update builds
 * the list again.
 */
#include "scenes/social/alliance/WindowAllianceRecord.h"

#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

// A contribution of 25,000 is shown as 2.5.
constexpr double kContributionPerShownUnit = 10'000;
// Five rows of 30 with four gaps of 3 take 162 of the list's 168.
constexpr Size kRow{420, 30};

}  // namespace

WindowAllianceRecord::WindowAllianceRecord(Client& of)
    : SimpleWindow(of, {.bg = "image/dialog/baseplate_small.png", .blackBackGround = true}) {}

void WindowAllianceRecord::init() {
    addFitted(ui, {220, 24, 340, Anchor::Center}, _("alliance_info_badge_up_Label"),
              {.size = 16, .font = Font::Bold, .color = LibUI::goldColor});
    libComponent.cancelButton({.parent = ui, .x = 220, .y = 224, .onRelease = [this] { close(); }});
    update();
    model.get(protocol::C_ALLANCE_GET_BADGE_UP_LOG, this, &WindowAllianceRecord::Listener1250);
}

void WindowAllianceRecord::update() {
    // update runs at opening and again on the reply, so the earlier list has to go or two would
    // lie on top of each other.
    removeNode(logList_);
    logList_ = libUI.newList({
        .parent = ui,
        .x = 10,
        .y = 38,
        .width = kRow.width,
        .height = 168,
        .cellWidth = kRow.width,
        .cellHeight = kRow.height,
        .gapY = 3,
        .data = model[protocol::S_ALLANCE_GET_BADGE_UP_LOG]["upgradeLog"].items(),
        .renderer = [this](ListItem* row, const Value& entry) { logRenderer(row, entry); },
    });
    // A rebuilt list is added last and would otherwise lie over the title and the button.
    logList_->toBack();
}

void WindowAllianceRecord::logRenderer(ListItem* row, const Value& entry) {
    row->addImage("image/hero/recruitBg2.png",
                  {.point = Anchor::TopLeft, .width = kRow.width, .height = kRow.height});
    addFitted(
        row, {kRow.width / 2, kRow.height / 2, kRow.width - 24, Anchor::Center},
        _("alliance_info_badge_up_log", {{"user", entry["userName"].asText()},
                                         {"coin", entry["contribute"].asNumber() / kContributionPerShownUnit},
                                         {"oldLevel", entry["oldLv"].asText()},
                                         {"newLevel", entry["newLv"].asText()}}),
        {.size = 13});
}

void WindowAllianceRecord::Listener1250(const ReplyEvent& event) {
    stopListening(event);
    // update reads the log from the model, so the reply is stored first.
    model.set(event);
    update();
}

}  // namespace kingdoms
