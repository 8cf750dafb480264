/*
 * Lists the player's technologies with their levels, and opens a technology's own screen on a tap.
 * load() sends the request, and Listener1132 turns the reply into the count above the grid and the
 * grid itself, whose cells techList draws.
 */
#include "scenes/heroes/hall/ResearchPage.h"

#include <fmt/core.h>

#include "scenes/heroes/SceneHeroTech.h"
#include "scenes/heroes/common/layout.h"

namespace kingdoms {

ResearchPage::ResearchPage(Stage& onStage, Screen& hall) : HallPage(onStage, hall) {
    initTop(Purse::Kind::Exploit);
}

void ResearchPage::load() {
    request(protocol::C_RESEARCH_LIST, &ResearchPage::Listener1132);
}

void ResearchPage::Listener1132(const ReplyEvent& event) {
    stopListening(event);
    model.set(event);
    if (exception.throw_(event)) return;

    std::vector<Value> known = event.value["userTechs"].items();
    // Entries missing from the tech table are dropped before anything uses them. techList and the
    // click handler dereference find() unchecked and rely on this. The count follows it too: five
    // entries with one unknown are shown as four.
    std::erase_if(known, [this](const Value& entry) { return !tables.techInfo.find(entry["typeId"]); });
    setNote(_("hero_research", {{"userTechs", known.size()}, {"techInfo", tables.techInfo.size()}}));

    removeNode(grid_);
    if (known.empty()) return;
    ListOptions<Value> options = gridOptions(std::move(known));
    options.renderer = [this](ListItem* cell, const Value& entry) { techList(cell, entry); };
    options.clickHandler = [this](const ListEvent<>& tap) {
        libScene.open<SceneHeroTech>(*tables.techInfo.find(tap.data["typeId"]), tap.data);
    };
    grid_ = libUI.newList(options);
}

void ResearchPage::techList(ListItem* cell, const Value& entry) {
    const data::Tech& tech = *tables.techInfo.find(entry["typeId"]);
    beginCell(cell, tech.name);
    SceneHeroTech::addIcon(libUI, cell, tech, kCellPicture);
    layout::addFootnote(cell, kCellPicture, fmt::format("Lv.{}", entry["level"].asInt()));
}

}  // namespace kingdoms
