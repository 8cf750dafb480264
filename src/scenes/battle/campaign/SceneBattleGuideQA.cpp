/*
 * Shows one question as the title with its answer in a text area, and leads back to the questions
 * of the same army.
 */
#include "scenes/battle/campaign/SceneBattleGuideQA.h"

#include "scenes/battle/campaign/SceneBattleGuide.h"

namespace kingdoms {

void SceneBattleGuideQA::init(const data::BattleGuideEntry& entry, const data::Army& army) {
    addFrame(entry.q, {.color = LibUI::darkYellowColor});
    libUI.newTextArea({.parent = ui, .x = 32.5, .y = 50, .width = 415, .height = 195, .text = entry.a});
    ui->addImage("image/battlefield/drill.png",
                 {.x = kContentCenter.x, .y = 242, .point = Anchor::BottomCenter});
    // The entry is used up within init, but the army's address stays in this handler, so the row
    // must outlive the screen.
    libComponent.returnButton({.parent = ui, .onRelease = [this, row = &army] {
                                   libScene.open<SceneBattleGuide>(*row, SceneBattleGuide::Tab::Questions);
                               }});
}

}  // namespace kingdoms
