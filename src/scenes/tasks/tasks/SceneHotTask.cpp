/*
 * Builds the sheet of one hot task from the list entry alone, without a table row for the task.
 * init() lays out the frame, the text and the claim button, while addRewards() walks the reward
 * types and gives each one present a slot in a strip that scrolls sideways.
 */
#include "scenes/tasks/tasks/SceneHotTask.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

// These are the keys of the reward object. Types up to kLastType without a name here are written
// out as text by addReward().
enum RewardType { kExploit = 1, kSilver = 2, kGold = 6, kGear = 7, kGearPieces = 8, kLastType = 10 };

constexpr double kSlotWidth = 95;
constexpr double kIconScale = 1.1;

}  // namespace

void SceneHotTask::init(const Value& entry, int selectIndex) {
    // Whole, a long title widens its plate past the screen.
    addSheet(Utils::cutTheWord(entry["title"].asText("-"), 40, /*addDots=*/true), taskParts::Tab::Hot,
             selectIndex);
    addDescription(46, "", entry["directions"].asText());
    addRewards(entry["reward"]);

    const auto claim = [this, entry] {
        act(protocol::C_TASK_HOTCOMPLETE, {{"eventId", entry["id"]}},
            [this] { libUI.popUpTip(_("hottask_gained")); });
    };
    libComponent.okButton({.parent = ui, .x = kActionButton.x, .y = kActionButton.y, .onRelease = claim})
        ->setEnabled(entry["isfinish"] == Value(true));
}

void SceneHotTask::addRewards(const Value& rewards) {
    constexpr Rect kView{108, kRewardRow - 22, 338, 44};
    // The scroller's content has its origin at the top of the view, while the reward helpers place
    // things at kRewardRow. The inner group makes up for that: it is shifted by -206, so row 228
    // lands at 22, the middle of the 44 high view.
    Group* content = ui->addGroup();
    Group* row = content->addGroup(0, -kView.y);
    int slot = 0;
    for (int type = 1; type <= kLastType; ++type) {
        // A slot is used up by present types alone, so types 1 and 6 stand side by side at 0 and
        // 95. The view is 338 wide and shows three whole slots; further ones are reached by
        // scrolling.
        if (const Value value = rewards[std::to_string(type)]; value.isPresent())
            addReward(row, kSlotWidth * slot++, type, value);
    }
    libUI.simpleScroller({.parent = ui,
                          .x = kView.x,
                          .y = kView.y,
                          .width = kView.width,
                          .height = kView.height,
                          .content = content});
}

void SceneHotTask::addReward(Group* row, double x, int type, const Value& value) {
    switch (type) {
        case kExploit: return addAmount(row, x, icon::kExploit, kIconScale, value);
        case kSilver: return addAmount(row, x, icon::kSilver, kIconScale, value);
        case kGold: return addAmount(row, x, icon::kGold, kIconScale, value);
        case kGear:
        case kGearPieces: return addGear(row, x, value.asText(), type == kGearPieces);
        default:
            const std::string text = _(fmt::format("hottask_reward{}", type)) + " *" + value.asText();
            row->addText(text, {}, {.size = 12, .width = kSlotWidth - 4})
                ->place(Anchor::CenterLeft, x, kRewardRow);
    }
}

void SceneHotTask::addGear(Group* row, double x, const std::string& idAndCount, bool inPieces) {
    // The value joins a gear id and a count, so "12-3" is gear 12, three times. Any other shape,
    // or an unknown id, leaves the slot blank.
    const std::vector<std::string> halves = Utils::explode("-", idAndCount);
    const data::GearType* gear = halves.size() == 2 ? tables.gearTypes.find(Value(halves[0])) : nullptr;
    if (!gear) return;
    taskParts::addGearButton(*this, row, {x + 20, kRewardRow}, *gear);
    row->addText((inPieces ? _("hottask_piece") : "") + halves[1], {}, {.size = 13})
        ->place(Anchor::CenterLeft, x + 45, kRewardRow);
}

}  // namespace kingdoms
