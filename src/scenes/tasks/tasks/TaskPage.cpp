/*
 * Carries the request and the list layout that the tabs of the task screen share. request() asks
 * for the page's data and passes the reply to fill(), from which a list page calls showRows() with
 * its own renderer and click handler. The same request() serves to refresh a page after a task was
 * completed.
 */
#include "scenes/tasks/tasks/TaskPage.h"

namespace kingdoms {

using namespace taskParts;

void TaskPage::request() {
    model.get(op_, &screen, [this](const ReplyEvent& event) {
        // Each request() registers a new handler, so this one is dropped after its first reply;
        // otherwise a refresh would fill the page once per earlier request.
        screen.stopListening(event);
        exception.throw_(event);
        fill(event.value);
    });
}

void TaskPage::showRows(Value::Array entries, Renderer renderer, Callback<ListEvent<>> onClick) {
    // A refresh builds a whole new list, so the old one has to go first.
    removeChildren();
    libUI.newList({
        .parent = this,
        .x = kListArea.x,
        .y = kListArea.y,
        .width = kListArea.width,
        .height = kListArea.height,
        .cellWidth = kListArea.width,
        .cellHeight = kRowHeight,
        .data = std::move(entries),
        .selectable = true,
        .selectedIndex = screen.selectIndex,
        .renderer =
            [this, renderer = std::move(renderer)](ListItem* row, const Value& entry) {
                addBackgrounds(row, kRowHeight);
                // A row that only fills the view takes no tap, and so no selection either.
                if (entry.isAbsent()) return row->setHitTestable(false);
                renderer(row, entry);
            },
        .clickHandler = std::move(onClick),
    });
}

// Gives the row one background for each of its two states, both made when the row is rendered.
void TaskPage::addBackgrounds(ListItem* row, double height) {
    row->addNormalObject(addRowBackground(libUI, row, height));
    row->addSelectedObject(addRowBackground(libUI, row, height, /*selected=*/true));
}

void TaskPage::addTitle(ListItem* row, const std::string& title, double height) {
    row->addText(title, {}, {.color = LibUI::brightYellowColor, .shadow = kBlack})
        ->place(Anchor::CenterLeft, 16, height / 2);
}

void TaskPage::addCompleteButton(ListItem* row, bool enabled, Action complete) {
    Button* button = libComponent.completeButton({
        .parent = row,
        .x = kListArea.width - 46,
        .y = kRowHeight / 2,
        .onRelease =
            [complete = std::move(complete)] {
                complete();
                return true;  // not also the row
            },
    });
    // The button of an unfinished task is shown disabled and not left out.
    button->setEnabled(enabled);
}

}  // namespace kingdoms
