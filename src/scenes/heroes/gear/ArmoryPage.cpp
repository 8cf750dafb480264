/*
 * Lists the gear that the armory sells, drawn from the stored S_EQUIP_ARMORY reply. load() draws
 * what is stored and asks for a fresh list, and the listener stores that reply before
 * updateArmory() reads it back from the model. Choosing a category sends no request: it sets
 * `category_` and filters the same reply again. A tap on a cell opens the detail scene.
 */
#include "scenes/heroes/gear/ArmoryPage.h"

#include <fmt/core.h>

#include "scenes/heroes/gear/SceneArmoryDetail.h"

namespace kingdoms {
namespace {

constexpr Size kCategoryCell{45, 38};
constexpr Units kArmoryPicture = 69;  // under a frame of the own-gear picture's size

void drawCategory(ListItem* cell, int tab) {
    // Builds one of a cell's two looks, a plate with the category's sign on it. The letters choose
    // the image files, so tab 3 uses "tabN.png" with "n3.png" normally and "tabO.png" with
    // "o3.png" when selected.
    const auto addLook = [&](char plate, char sign) {
        Group* look = cell->addGroup(kCategoryCell.width / 2, kCategoryCell.height / 2);
        look->addImage(fmt::format("image/gear/categoryTab/tab{}.png", plate));
        look->addImage(fmt::format("image/gear/categoryTab/{}{}.png", sign, tab));
        return look;
    };
    cell->setName(fmt::format("category{}", tab));
    cell->addNormalObject(addLook('N', 'n'));
    cell->addSelectedObject(addLook('O', 'o'));
}

}  // namespace

ArmoryPage::ArmoryPage(Stage& onStage, SceneGear& ofHall) : GearPage(onStage, ofHall) {
    addCategories();
}

void ArmoryPage::addCategories() {
    libUI.newList<int>({.parent = this,
                        .x = 70,
                        .y = 42,
                        .width = 340,
                        .height = kCategoryCell.height,
                        .cellWidth = kCategoryCell.width,
                        .cellHeight = kCategoryCell.height,
                        .columns = 7,
                        .gapX = 4,
                        .data = {1, 2, 3, 4, 5, 6, 7},
                        .selectable = true,
                        .renderer = drawCategory,
                        .changeHandler = [this](const ListEvent<int>& event) {
                            // An index of 1 gives 0, which is kAllCategories; an index of 4 gives
                            // type 3.
                            category_ = event.index - 1;
                            // Before the first reply there is nothing to filter. The choice is
                            // kept all the same, and applies when Listener1014() calls
                            // updateArmory().
                            if (model[protocol::S_EQUIP_ARMORY].has("userEquips")) updateArmory();
                        }});
}

void ArmoryPage::load() {
    // A grid that is already up stays until the reply arrives, so coming back to the tab does not
    // build it twice.
    if (!grid && model[protocol::S_EQUIP_ARMORY].isPresent()) updateArmory();
    request(protocol::C_EQUIP_ARMORY, &ArmoryPage::Listener1014);
}

void ArmoryPage::Listener1014(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // Must come before updateArmory(), which takes its entries from the model and not from the
    // event.
    model.set(event);
    model.setUserExtend(event.value["userExtend"]);
    hall.warehouse.setCount(event.value["countWarehouse"]);
    updateArmory();
}

void ArmoryPage::updateArmory() {
    // The filter erases from this local list, so the stored reply keeps every entry for the next
    // category.
    std::vector<Value> entries = model[protocol::S_EQUIP_ARMORY]["userEquips"].items();
    if (category_ != kAllCategories)
        std::erase_if(entries, [this](const Value& entry) { return entry["type"].toInt() != category_; });
    showGearGrid(std::move(entries), std::bind_front(&ArmoryPage::armoryRenderer, this),
                 std::bind_front(&ArmoryPage::toArmoryDetailScene, this));
    hall.updateUser();
}

void ArmoryPage::armoryRenderer(ListItem* cell, const Value& entry) {
    addBackground(cell);
    // An entry whose type is not in the tables leaves a bare background. toArmoryDetailScene()
    // makes the same look-up, so a tap on such a cell opens nothing.
    if (const auto look = GearLook::of(tables, entry["id"], entry["color"])) {
        addGear(cell, *look, kArmoryPicture, kPicture.width);
        addPressedLook(cell);
    }
}

void ArmoryPage::toArmoryDetailScene(const Value& entry) {
    if (const auto look = GearLook::of(tables, entry["id"], entry["color"]))
        libScene.changeInterface(&hall, libScene.build<SceneArmoryDetail>(entry, *look), {.hidden = true});
}

}  // namespace kingdoms
