/*
 * Lists the gear that the armory's level unlocks and leads to the purchase screen of the one
 * tapped. open() asks the server for the stock; the listener merges the reply into the rows of the
 * emporium table, reduces it to the ids on offer and stores that in the model. The grid is then
 * drawn from the model, so a later visit can use the stored list as well.
 */
#include "scenes/tasks/shop/EmporiumPage.h"

#include <algorithm>
#include <vector>

namespace kingdoms {

void EmporiumPage::open() {
    // An earlier reply still in the model is drawn at once, so the page is not empty while the new
    // one is on its way.
    if (!hasGrid() && model[protocol::S_EQUIP_EMPORIUM].isPresent()) updateEmporium();
    model.get(protocol::C_EQUIP_EMPORIUM, &shop, [this](const ReplyEvent& event) { Listener1028(event); });
}

void EmporiumPage::Listener1028(const ReplyEvent& event) {
    // Each open() starts listening anew, so one reply ends it. This comes before the error check
    // so that a failed reply ends it too.
    shop.stopListening(event);
    if (exception.throw_(event)) return;

    // The stock lives in the table's rows, where the purchase screen counts it down.
    const int armoryLevel = model.getBuildingByType(data::BUILDING_ARMORY)["level"].asInt();
    std::vector<data::EmporiumItem*> items;
    for (data::EmporiumItem& item : tables.emporiums) items.push_back(&item);
    // Sorting by id makes the order of the grid independent of the order in which the table yields
    // its rows.
    std::ranges::sort(items, {}, &data::EmporiumItem::id);

    const Value::Array stock = event.value["emporiumInfos"].items();
    const Value offered = Value::array();
    for (data::EmporiumItem* item : items) {
        if (item->shopLevel > armoryLevel) continue;
        // A row the server does not list counts as fully stocked. With a maxNum of 5, an unlisted
        // item has 5 left, and one listed with a remainNum of 2 has 2. Rows above the armory's
        // level were skipped and keep their old number.
        item->remainNum = item->maxNum;
        for (const Value& listed : stock) {
            if (listed["id"].asInt() == item->id) item->remainNum = listed["remainNum"].asInt();
        }
        offered.push({{"id", item->id}});
    }
    // The list must be replaced before model.set(), because updateEmporium() takes its wares from
    // the model.
    event.value.set("emporiumInfos", offered);
    model.set(event);
    model.getUserExtend().set("countWarehouse", event.value["countWarehouse"]);
    updateEmporium();
}

void EmporiumPage::updateEmporium() {
    // The notices are added along with the first grid only. The test has to come before
    // showGrid(), after which there is a grid.
    if (!hasGrid()) addNotices();
    showGrid(
        model[protocol::S_EQUIP_EMPORIUM]["emporiumInfos"].items(),
        [this](ListItem* cell, const Value& ware) { armoryRenderer(cell, ware); },
        [this](const Value& ware) { toArmoryDetailScene(ware); });
}

void EmporiumPage::addNotices() {
    constexpr int kArmoryLevel = 2;
    const TextStyle highlighted{.size = 12, .color = LibUI::goldColor};
    const Text* emporiumNotice1 =
        addText(_("gear_stockNotice1"), {38, 56}, {.size = 12, .color = LibUI::brightYellowColor});
    addText(_("gear_stockNotice4"), {emporiumNotice1->boundsInParent().right() + 4, 56}, highlighted);
    // After the other two on their line, it would run off the screen.
    if (model.getUser()["level"].asInt() < kArmoryLevel)
        addText(_("gear_stockNotice5"), {38, 72}, highlighted);
}

void EmporiumPage::armoryRenderer(ListItem* cell, const Value& ware) {
    const data::GearType* gear = tables.gearTypes.find(ware["id"]);
    // An id without a gear type leaves the cell with just the background that showGrid() draws.
    if (!gear) return;
    constexpr double kPicture = 69;
    constexpr double kFrame = 70;
    const auto square = [](double size) {
        return Placement{.point = Anchor::TopLeft, .width = size, .height = size};
    };
    cell->addImage(gear->icon(), square(kPicture));
    if (const auto frame = data::gearFrame(gear->color)) cell->addImage(*frame, square(kFrame));
    cell->addOverObject(cell->addImage("image/gear/over.png", {.point = Anchor::TopLeft}));
    cell->tip = gear->name;
}

void EmporiumPage::toArmoryDetailScene(const Value& ware) {
    libScene.changeInterface(&shop, navigator.sceneArmoryDetail(ware["id"].asInt()), {.hidden = true});
}

}  // namespace kingdoms
