/*
 * Shows treasure boxes from one of two shelves, the store's or the player's. Choosing a shelf
 * sends its request, and the reply is put in the model and drawn through showGrid(), which
 * replaces the grid of the other shelf. Tapping a box opens the sheet that belongs to its shelf.
 * The owned stacks are cut into cells of limited size first.
 */
#include "scenes/tasks/shop/BoxPage.h"

#include <fmt/core.h>

#include "scenes/tasks/shop/SceneStoreBoxDetail.h"
#include "scenes/tasks/shop/SceneUserBoxDetail.h"

namespace kingdoms {

using Shelf = SceneBox::Shelf;

// The values of Shelf double as positions in this list, Store being 1 and Owned 2, so the data
// must stay in the order of the enum.
void BoxPage::addShelves(Shelf chosen) {
    // request() writes the shelf's name into this label, so it is made before the list whose
    // handler calls request().
    shelfName_ = addText("", {142, 60}, {.font = Font::Bold, .color = LibUI::darkGoldColor});
    boxList_ = libUI.newList<Shelf>({
        .parent = this,
        .x = 38,
        .y = 50,
        .width = 94,
        .height = 38,
        .cellWidth = 45,
        .cellHeight = 38,
        .columns = 2,
        .gapX = 4,
        .data = {Shelf::Store, Shelf::Owned},
        .selectable = true,
        .selectedIndex = static_cast<int>(chosen),
        .renderer = [this](ListItem* cell, Shelf /*shelf*/) { userBoxListRender(cell); },
        .changeHandler = [this](const ListEvent<Shelf>& event) { request(event.data); },
    });
}

// Each cell gets a tab and an icon for both of its states, normal and selected. The icon's file
// follows from the index: for index 1 it is x1.png, or z1.png when selected.
void BoxPage::userBoxListRender(ListItem* cell) {
    constexpr Placement kMiddle{.x = 22.5, .y = 19};
    cell->setName(fmt::format("shelf{}", cell->index()));
    cell->addNormalObject(cell->addImage("image/gear/categoryTab/tabN.png", kMiddle));
    cell->addNormalObject(cell->addImage(fmt::format("image/treasure/x{}.png", cell->index()), kMiddle));
    cell->addSelectedObject(cell->addImage("image/gear/categoryTab/tabO.png", kMiddle));
    cell->addSelectedObject(cell->addImage(fmt::format("image/treasure/z{}.png", cell->index()), kMiddle));
}

// With the other shelf selected, moving the selection is enough, as the list's change handler
// sends the request. With the store already selected there is no change to react to, so the
// request is made directly. The same branch serves a page that has no list yet.
void BoxPage::open() {
    constexpr int kStore = static_cast<int>(Shelf::Store);
    if (boxList_ && boxList_->selectedItem() != boxList_->item(kStore)) {
        boxList_->setSelectedIndex(kStore);
    } else {
        request(Shelf::Store);
    }
}

// Both keep listening (docs/architecture.md): after a quick change of shelf and back, the last reply is
// shown.
void BoxPage::request(Shelf shelf) {
    // The label is missing until addShelves() has run, and SceneBox makes the tab bar, whose
    // handler calls open(), before that.
    if (shelfName_) shelfName_->setText(_(shelf == Shelf::Owned ? "box_mine" : "box_store"));
    if (shelf == Shelf::Owned) {
        model.get(protocol::C_BOX_GET_USER, &shop, [this](const ReplyEvent& event) { Listener2408(event); });
    } else {
        model.get(protocol::C_BOX_GET_ALL, &shop, [this](const ReplyEvent& event) { Listener2402(event); });
    }
}

void BoxPage::Listener2402(const ReplyEvent& event) {
    // A failed reply ends here, so neither the model nor the grid on screen is touched.
    if (exception.throw_(event)) return;
    model.set(event);
    updateAllBox(event.value);
}

void BoxPage::Listener2408(const ReplyEvent& event) {
    if (exception.throw_(event)) return;
    model.set(event);
    updateUserBox(event.value);
}

void BoxPage::updateAllBox(const Value& reply) {
    showGrid(
        reply["treasureboxInfos"].items(),
        [this](ListItem* cell, const Value& box) { storeBoxRender(cell, box); },
        [this](const Value& box) { libScene.open<SceneStoreBoxDetail>(box); });
}

void BoxPage::storeBoxRender(ListItem* cell, const Value& box) {
    BoxDetail::addPicture(cell, {35, 35}, box["picId"]);
    cell->addImage("image/gear/priceBg.png", {.x = 35, .y = 70, .point = Anchor::BottomCenter});
    libUI.getIconSprite({.parent = cell, .x = 11, .y = 62, .frame = icon::kGold})->setScale(0.8);
    cell->addText(box["price"].asText(), {}, {.size = 12})->place(Anchor::CenterRight, 66, 62);
    // The number left is drawn only for boxes with a limit.
    if (box["limitType"].asInt() == SceneStoreBoxDetail::kUnlimited) return;
    cell->addText(box["remainNum"].asText(), {},
                  {.size = 13, .font = Font::Bold, .color = LibUI::greenColor, .shadow = LibUI::brownColor})
        ->place(Anchor::TopRight, 66, 1);
}

// A stack of 2500 becomes cells of 999, 999 and 502, and one of 1998 becomes two of 999, as the
// loop stops once the rest fits in a cell. A count of zero still gives one cell. Every cell is a
// clone, so it keeps the stack's other fields and has a num of its own.
Value::Array BoxPage::splitStacks(const Value& stacks) {
    constexpr std::int64_t kCellSize = 999;
    // A hostile count would otherwise build millions of cells and hang the shop; past this many, the
    // last cell holds all the rest.
    constexpr int kMostCellsPerStack = 100;
    Value::Array cells;
    for (const Value& stack : stacks.items()) {
        std::int64_t rest = stack["num"].asLong();
        // Counting from 1 keeps the last place for the rest: at most 99 full cells are made here.
        // A stack of 100000 gives 99 cells of 999, together 98901, and a last one of 1099.
        for (int made = 1; rest > kCellSize && made < kMostCellsPerStack; ++made) {
            cells.push_back(stack.clone());
            cells.back().set("num", std::to_string(kCellSize));
            rest -= kCellSize;
        }
        cells.push_back(stack.clone());
        cells.back().set("num", std::to_string(rest));
    }
    return cells;
}

// A tap passes on the cell and not the whole stack, so SceneUserBoxDetail counts down from that
// cell's num, 999 at most unless the stack hit the limit on cells.
void BoxPage::updateUserBox(const Value& reply) {
    showGrid(
        splitStacks(reply["userTreasurebox"]),
        [this](ListItem* cell, const Value& stack) { userBoxRender(cell, stack); },
        [this](const Value& stack) { libScene.open<SceneUserBoxDetail>(stack); });
}

void BoxPage::userBoxRender(ListItem* cell, const Value& stack) {
    BoxDetail::addPicture(cell, {35, 35}, stack["treasureboxInfo"]["picId"]);
    cell->addText(stack["num"].asText(), {},
                  {.size = 13, .font = Font::Bold, .color = LibUI::brightYellowColor, .shadow = kBlack})
        ->place(Anchor::BottomRight, 66, 69);
}

}  // namespace kingdoms
