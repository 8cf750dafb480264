/*
 * Shows two tabbed pages of advice on one army. The questions come from a local table and are
 * listed at once, while the reports on the strategy page are requested when its tab is chosen and
 * drawn when Listener506 gets the reply. Both lists build their rows on the same strip, and the
 * tap handlers pass the army on, so that the next screen knows which one is meant. init must set
 * army_ and strategyGroup_ before it calls addStrategy, which uses both.
 */
#include "scenes/battle/campaign/SceneBattleGuide.h"

#include "scenes/battle/campaign/SceneBattleGuideQA.h"
#include "scenes/battle/campaign/SceneBattleInfo.h"
#include "scenes/battle/campaign/armyMarkers.h"
#include "scenes/battle/playback/SceneSinglePVE.h"

namespace kingdoms {
namespace {

constexpr Size kRow{420, 35};
constexpr double kRowMiddle = kRow.height / 2;
constexpr double kListLeft = 30;
constexpr double kListWidth = 440;
constexpr Rect kPanel{10, 30, 460, 240};
// Makes the panel of the questions 264 high, against 240 on the strategy page.
constexpr double kQuestionPanelStretch = 1.1;

}  // namespace

void SceneBattleGuide::init(const data::Army& army, Tab tab) {
    // The address is kept for the handlers that run long after init, so the row must outlive the
    // screen.
    army_ = &army;
    addSideBars();
    Group* pages = ui->addGroup();
    // The pages are added in the order of the tab labels and of Tab, questions first; keep all
    // three in step.
    addQuestions(pages->addGroup());
    strategyGroup_ = pages->addGroup();
    addStrategy();

    libUI.newTabBar({.parent = ui,
                     .x = 20,
                     .y = 1,
                     .labels = {_("guide_guide"), _("guide_strategy")},
                     .initialIndex = static_cast<int>(tab),
                     .viewPort = pages,
                     .changeHandler = [this](const TabEvent& event) {
                         // The questions are already in place from init, so only the strategy tab
                         // has something to fetch.
                         if (event.index != static_cast<int>(Tab::Strategy)) return;
                         // Asked again at each change to this tab, so the list follows the
                         // server's latest reports.
                         model.get(protocol::C_CAMPAIPN_TACTIC, this, &SceneBattleGuide::Listener506,
                                   {{"armyId", army_->army_id}});
                     }});
    libComponent.returnButton(
        {.parent = ui, .onRelease = [this] { libScene.open<SceneBattleInfo>(*army_); }});
}

// Both panels share their corner and width; only the height is the page's own.
void SceneBattleGuide::addPanel(Group* page, double height) {
    gameKit.framedPanel({.parent = page,
                         .x = kPanel.x,
                         .y = kPanel.y,
                         .point = Anchor::TopLeft,
                         .width = kPanel.width,
                         .height = height});
}

void SceneBattleGuide::addQuestions(Group* page) {
    using Entry = data::BattleGuideEntry;
    addPanel(page, kPanel.height * kQuestionPanelStretch);
    // A row takes 35 plus a gap of 10, so the 250 of height show five whole rows and most of a
    // sixth, a hint that the list goes on.
    libUI.newList<Entry>({
        .parent = page,
        .x = kListLeft,
        .y = 52,
        .width = kListWidth,
        .height = 250,
        .cellWidth = kRow.width,
        .cellHeight = kRow.height,
        .gapY = 10,
        .data = {tables.battleGuideTable.begin(), tables.battleGuideTable.end()},
        .selectable = true,
        .selectedIndex = 0,
        .renderer = [this](ListItem* row, const Entry& entry) { guideRenderer(row, entry); },
        .clickHandler =
            [this](const ListEvent<Entry>& event) { libScene.open<SceneBattleGuideQA>(event.data, *army_); },
    });
}

void SceneBattleGuide::guideRenderer(ListItem* row, const data::BattleGuideEntry& entry) {
    // Comes before the icon and the text, for which it is the background.
    addStrip(row);
    row->addImage("image/battlefield/questionIcon.png", {.x = 22, .y = kRowMiddle});
    row->addText(entry.q, {}, {.color = LibUI::brightYellowColor})->place(Anchor::CenterLeft, 44, kRowMiddle);
}

// Draws only what the army's row can tell; the list of reports is left to Listener506.
void SceneBattleGuide::addStrategy() {
    addPanel(strategyGroup_, kPanel.height);
    // Beside the tabs, on the plate that every title stands on.
    gameKit.titlePlate({.parent = strategyGroup_,
                        .x = 380,
                        .width = 170,
                        .text = army_->name,
                        .style = {.color = LibUI::darkYellowColor, .shadow = kBlack}});
    strategyGroup_
        ->addText(_("guide_army_name", {{"name", army_->name}}), {}, {.size = 12, .color = LibUI::blueColor})
        ->place(Anchor::Center, kContentCenter.x, 53);
}

void SceneBattleGuide::Listener506(const ReplyEvent& event) {
    // Each request names this listener again, so its registration ends with the reply instead of
    // piling up over several visits to the tab.
    stopListening(event);
    // A later reply replaces the list of the earlier one; without this the two would lie on top of
    // each other. Before the first reply there is no list yet.
    removeNode(strategylist_);
    // With a gap of 3 a row takes 38, so five of them fit the height of 190.
    strategylist_ = libUI.newList({
        .parent = strategyGroup_,
        .x = kListLeft,
        .y = 65,
        .width = kListWidth,
        .height = 190,
        .cellWidth = kRow.width,
        .cellHeight = kRow.height,
        .gapY = 3,
        .data = event.value["lastReports"].items(),
        .renderer = [this](ListItem* row, const Value& report) { strategyRenderer(row, report); },
    });
}

void SceneBattleGuide::strategyRenderer(ListItem* row, const Value& report) {
    addStrip(row);
    row->addImage("image/battlefield/fight.png", {.x = 22, .y = kRowMiddle});
    // A player "Ann" of level 12 reads "Ann   Lv.12".
    row->addText(report["userName"].asText() + "   Lv." + report["userLevel"].asText(), {},
                 {.color = LibUI::brightYellowColor})
        ->place(Anchor::CenterLeft, 44, kRowMiddle);
    // The handler takes its own copy of the report's id, as the row's `report` is only a reference
    // for the time of this call.
    libComponent.blueSmallButton({.parent = row,
                                  .x = kRow.width - 36,
                                  .y = kRowMiddle,
                                  .width = 60,
                                  .text = _("button_view"),
                                  .onRelease = [this, id = report["reportId"].asText()] {
                                      libScene.open<SceneSinglePVE>(id, Action(), armyStatus::kRepeatable);
                                  }});
}

// Gives the rows of both lists the same background, at the full size of a cell.
void SceneBattleGuide::addStrip(ListItem* row) {
    libUI.newImage({.parent = row,
                    .point = Anchor::TopLeft,
                    .width = kRow.width,
                    .height = kRow.height,
                    .imgPath = "image/battlefield/lightRendererBg.png",
                    .cuts = {12, 249, 12, 27}});
}

}  // namespace kingdoms
