/*
 * Shows the player's building slots and lets them speed up a busy one or buy another. Each change
 * ends in rebuildList(), which reads the slots from the model, updates the city's build button and
 * replaces the whole list. queueRenderer() then picks the look of a cell: offer, busy or
 * available. Purchases and speed-ups go through BuildQueue.
 */
#include "scenes/city/WindowQueue.h"

#include "runtime/SceneBase.h"
#include "scenes/city/BuildQueue.h"

namespace kingdoms {
namespace {

// Eight cells in two columns make four rows: 4 * 36 + 3 * 2 = 150 high and 2 * 162 + 4 = 328 wide,
// the size of kListArea.
constexpr std::size_t kMostSlots = 8;
constexpr Rect kListArea{16, 15, 328, 150};
constexpr int kColumns = 2;
constexpr Size kCell{162, 36};
constexpr Point kGap{4, 2};
constexpr Point kButton{142, 18};

}  // namespace

void WindowQueue::init() {
    gameKit.titlePlate({.parent = ui, .x = 180, .y = -22, .text = _("queue_title")});
    addVacantCells();
    rebuildList();
}

/// Lie under the list, and so show where the slots not yet bought will be.
void WindowQueue::addVacantCells() {
    for (int slot = 0; slot < int{kMostSlots}; ++slot) {
        const int column = slot % kColumns;
        const int row = slot / kColumns;
        // Must match the layout of the list: slot 5 is in column 1 and row 2, so it lies 166 right
        // of and 76 below the corner.
        const Point place =
            kListArea.topLeft() + Point{column * (kCell.width + kGap.x), row * (kCell.height + kGap.y)};
        gameKit.well(ui, {place, kCell})->setAlpha(0.35);
    }
}

void WindowQueue::rebuildList() {
    Value::Array slots = model.buildSlots();
    bool anyFree = false;
    for (const Value& slot : slots) {
        // Running slots keep their time; the others get 0, and the model is refreshed once after
        // the loop, before the city's button is redone.
        if (isBuildSlotRunning(slot, utils.getCurrTime())) continue;
        slot.set("time", 0);
        anyFree = true;
    }
    if (anyFree) model.refreshBuildingQueue();
    if (SceneBase* city = libScene.newInterface()) city->refreshBuildBt();

    // The blank entry is the offer to buy and must come after the loop above, which would set a
    // time on it. Three slots give four cells; eight give no offer.
    if (slots.size() < kMostSlots) slots.emplace_back();
    removeNode(queueList_);
    queueList_ = libUI.newList({
        .parent = ui,
        .x = kListArea.x,
        .y = kListArea.y,
        .width = kListArea.width,
        .height = kListArea.height,
        .cellWidth = kCell.width,
        .cellHeight = kCell.height,
        .columns = kColumns,
        .gapX = kGap.x,
        .gapY = kGap.y,
        .data = slots,
        .renderer = [this](ListItem* cell, const Value& row) { queueRenderer(cell, row); },
    });
}

void WindowQueue::queueRenderer(ListItem* cell, const Value& row) {
    libComponent.contentBgContainer(
        {.parent = cell, .point = Anchor::TopLeft, .width = kCell.width, .height = kCell.height});
    // Tested first, because the blank entry from rebuildList() is no slot and has no time to
    // judge.
    if (row.isAbsent()) {
        cell->addText(_("queue_label_add"), {14, 9}, {.size = 13, .color = LibUI::goldColor});
        libComponent
            .addQueueButton(
                {.parent = cell, .x = kButton.x, .y = kButton.y, .onRelease = [this] { confirmPurchase(); }})
            ->setScale(0.86);
    } else if (isBuildSlotInUse(row)) {
        renderBusy(cell, row);
    } else {
        libUI
            .getIconSprite({.parent = cell,
                            .x = 22,
                            .y = kButton.y,
                            .imgPath = "image/city/buildBt.png",
                            .columns = 1,
                            .rows = 3})
            ->setScale(0.68);
        cell->addText(_("queue_label_available"), {46, 9}, {.size = 13, .color = LibUI::brightYellowColor});
    }
}

void WindowQueue::renderBusy(ListItem* cell, const Value& row) {
    const CooldownEntry slot(row, utils);
    libUI.getIconSprite({.parent = cell, .x = 22, .y = kButton.y, .frame = icon::kTime});
    libComponent.smallQuickButton(
        {.parent = cell, .x = kButton.x, .y = kButton.y, .onRelease = [this, row] { speedUp(row); }});
    libComponent.timerLabel({
        .parent = cell,
        .x = 43,
        .y = 8,
        .timestamp = slot.getDiffTime(),
        .fontSize = 14,
        .textColor = slot.getColor(),
        .hideImg = true,
        .completeHandler =
            [this, row] {
                row.set("time", 0);
                // Removes the list that holds this very label, so nothing may use the cell after
                // this call.
                rebuildList();
            },
    });
}

void WindowQueue::confirmPurchase() {
    Value price = model[protocol::S_MAINCITY_BUILDINGS]["buildTeamGold"];
    if (price.isAbsent()) {
        // Looks up the next queue: a player whose number is 2 gets the price in row 3. With no
        // such row, no confirmation opens.
        const int* listed = tables.buildQueueCost.find(model.getUserObject()["buildQueueNumber"].asInt() + 1);
        if (!listed) return;
        price = *listed;
    }
    libComponent.confirmGold(this, _("city_confirm_addQueue", {{"cost", price}}), price.asNumber(),
                             [this] { client.state<BuildQueue>().buy(*this); });
}

// The new slot must already be in the model, since the list is built from there.
void WindowQueue::slotBought() {
    rebuildList();
}

void WindowQueue::speedUp(const Value& row) {
    // onCache gives the reply to BuildQueue without using this window; onDone redraws the list.
    libComponent.speedUp(this, {.id = row["id"],
                                .textKey = "gear_quicker_cooldown",
                                .onCache = [&queue = client.state<BuildQueue>()](
                                               const ReplyEvent& event) { queue.takeSpedUp(event); },
                                .onDone = [this] { rebuildList(); }});
}

}  // namespace kingdoms
