/*
 * Turns a list reply into a scrolling list of cells. show() builds the list anew, append() adds a
 * later page to it, and both tell the pager how far the reply has come, so that scrolling can ask
 * for more.
 */
#include "scenes/social/alliance/EntryList.h"

#include "runtime/LibTable.h"

namespace kingdoms {

EntryList::EntryList(Stage& onStage, Client& of, EntryListOptions options)
    : Panel(onStage, of), options_(std::move(options)), pager_(options_.requestPage) {}

void EntryList::show(const Value& reply) {
    const Value entries = reply[options_.field];
    clear();
    list_ = libUI.newList({
        .parent = this,
        .x = options_.view.x,
        .y = options_.view.y,
        .width = options_.view.width,
        .height = options_.view.height,
        .cellWidth = options_.cell.width,
        .cellHeight = options_.cell.height,
        .columns = options_.columns,
        .gapX = options_.gap.x,
        .gapY = options_.gap.y,
        .offsetX = options_.inset.x,
        .offsetY = options_.inset.y,
        .data =
            LibTable::fixArrayLength(entries.isArray() ? entries : Value::array(), options_.pageSize).items(),
        .selectable = true,
        .selectedIndex = 0,
        .name = options_.field,
        .renderer = [this](ListItem* cell, const Value& entry) { render(cell, entry); },
        .clickHandler =
            [this](const ListEvent<>& event) {
                if (event.data.isObject()) options_.onTap(event.data);
            },
        .scrollerChange = pager_.scrollerChange(),
    });
    notePage(reply);
}

void EntryList::append(const Value& reply) {
    // A page that arrives after clear() has no list to join and is dropped.
    if (!list_) return;
    list_->addItems(reply[options_.field].items());
    notePage(reply);
}

void EntryList::render(ListItem* cell, const Value& entry) const {
    const Placement whole{
        .point = Anchor::TopLeft, .width = options_.cell.width, .height = options_.cell.height};
    cell->addImage(options_.background, whole);
    // An empty cell gets its background and nothing else.
    if (!entry.isObject()) return;
    Image* highlight = cell->addImage(options_.highlight, whole);
    cell->addOverObject(highlight);
    options_.renderer(cell, entry);
    // The highlight was added before the entry and so lies behind it unless it is raised here.
    if (!options_.highlightLiesBehind) highlight->toFront();
}

void EntryList::notePage(const Value& reply) {
    if (options_.requestPage) pager_.arrived(reply["page"].asInt(1), reply["totalPages"].asInt());
}

}  // namespace kingdoms
