/*
 * Lists the hot tasks of a reply; a row can be completed in place, which requests the list again,
 * or opened in SceneHotTask.
 */
#include "scenes/tasks/tasks/HotTaskPage.h"

#include "scenes/tasks/tasks/SceneHotTask.h"

namespace kingdoms {

void HotTaskPage::fill(const Value& reply) {
    showRows(
        padded(reply["eventInfos"].items(), taskParts::kFewestRows),
        [this](ListItem* row, const Value& entry) { hotRenderer(row, entry); },
        [this](const ListEvent<>& event) { toSceneTask(event.data, event.index); });
}

void HotTaskPage::hotRenderer(ListItem* row, const Value& entry) {
    // An entry without an id could be neither completed nor opened, so its row stays bare.
    if (!entry.has("id")) return;
    // Whole, a long title runs under the row's complete button.
    addTitle(row, Utils::cutTheWord(entry["title"].asText(), 40, /*addDots=*/true));
    addCompleteButton(row, entry["isfinish"] == Value(true), [this, entry] {
        screen.act(protocol::C_TASK_HOTCOMPLETE, {{"eventId", entry["id"]}}, [this] { request(); });
    });
}

void HotTaskPage::toSceneTask(const Value& entry, int index) {
    if (!entry.has("id")) return;
    // showRows() reads this index for the row to mark as selected.
    screen.selectIndex = index;
    libScene.open<SceneHotTask>(entry, index);
}

}  // namespace kingdoms
