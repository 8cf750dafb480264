/*
 * Draws the form for founding a team and sends the player's choices to the server. init keeps the
 * army and the member limit, then builds a level field, a list of three kinds of limit and an
 * auto-start box; found reads them when the OK button is released. A level that passes the check
 * goes out with the other choices, and Listener408 changes to the lobby once the reply is
 * accepted. The return button leads back to the army's team page.
 */
#include "scenes/battle/teams/SceneBattleTeamFound.h"

#include "base/numbers.h"
#include "scenes/battle/teams/SceneBattleTeamAttack.h"
#include "scenes/battle/teams/SceneBattleTeamInfo.h"

namespace kingdoms {
namespace {

constexpr Color kTitleColor{255, 198, 0};
constexpr Size kRow{261, 39};
constexpr double kFormLeft = 179;
constexpr double kLevelRow = 69;
// The field starts 10 above the row's centre and is 20 high, so it spans 59 to 79 and stays
// centred on the captions at 69. Change the height and the offset together.
constexpr Rect kLevelField{262, kLevelRow - 10, 80, 20};

constexpr int kHighestLevel = 999;
constexpr int kOrderCooling = 5;

}  // namespace

void SceneBattleTeamFound::init(const data::Army& army, int maxMember) {
    // The pointer is read again when a button is released and when the reply comes, so the army
    // must outlive this screen.
    army_ = &army;
    maxMember_ = maxMember;
    addFrame(_("battle_team_name") + army.name, {.color = kTitleColor});
    ui->addImage("image/battlefield/foundTeamBg.png", {.x = 30, .y = 46, .point = Anchor::TopLeft});
    addLevel();
    addLimitTypes();
    autoStart_ = libUI.newCheckBox({.parent = ui, .x = kFormLeft, .y = 214, .text = _("battle_auto_begin")});

    libComponent.okButton({.parent = ui, .x = kContentCenter.x, .y = 290, .onRelease = [this] { found(); }});
    libComponent.returnButton(
        {.parent = ui, .onRelease = [this] { libScene.open<SceneBattleTeamInfo>(*army_); }});
}

void SceneBattleTeamFound::addLevel() {
    const TextStyle style{.color = LibUI::brightYellowColor};
    ui->addText(_("battle_team_level_above"), {}, style)
        ->place(Anchor::CenterRight, kLevelField.x - 8, kLevelRow);
    ui->addText(_("battle_team_may_join"), {}, style)
        ->place(Anchor::CenterLeft, kLevelField.right() + 8, kLevelRow);
    level_ = libUI.newTextInput({.parent = ui,
                                 .x = kLevelField.x,
                                 .y = kLevelField.y,
                                 .width = kLevelField.width,
                                 .height = kLevelField.height,
                                 .text = "0",
                                 .inputType = InputType::Number,
                                 .root = this});
}

void SceneBattleTeamFound::addLimitTypes() {
    // The handler stores the list's index less one, so index 2 gives limit type 1. Until the
    // selection changes, limitType_ keeps its initial 0.
    libUI.newList<std::string>({
        .parent = ui,
        .x = kFormLeft,
        .y = 90,
        .width = kRow.width,
        .height = 3 * kRow.height,
        .cellWidth = kRow.width,
        .cellHeight = kRow.height,
        .data = {_("battle_team_foundLimit0"), _("battle_team_foundLimit1"), _("battle_team_foundLimit2")},
        .selectable = true,
        .renderer = [this](ListItem* row, const std::string& text) { teamTypeRenderer(row, text); },
        .changeHandler = [this](const ListEvent<std::string>& event) { limitType_ = event.index - 1; },
    });
}

void SceneBattleTeamFound::teamTypeRenderer(ListItem* row, const std::string& text) {
    row->addNormalObject(row->addImage("image/battlefield/lightRendererBg.png", {.point = Anchor::TopLeft}));
    row->addSelectedObject(
        row->addImage("image/battlefield/selectedRenderer.png", {.point = Anchor::TopLeft}));
    row->addText(text, {}, {.color = LibUI::blueColor})
        ->place(Anchor::Center, kRow.width / 2, kRow.height / 2);
}

void SceneBattleTeamFound::found() {
    const std::optional<double> level = parseNumber(level_->getText());
    // Text that is not a number gives an empty optional and is refused like a level out of range.
    // 0 and 999 still pass, 1000 does not, and nothing is sent after the alert.
    if (!level || *level < 0 || *level > kHighestLevel) {
        libUI.newAlert(_("battle_input_illegal"));
        return;
    }
    model.get(protocol::C_BATTLE_CREA_TEAM, this, &SceneBattleTeamFound::Listener408,
              {{"armyId", army_->army_id},
               {"limitType", limitType_},
               {"autoStart", autoStart_->isChecked() ? 1 : 0},
               {"limitLevel", *level}});
}

void SceneBattleTeamFound::Listener408(const ReplyEvent& event) {
    stopListening(event);
    // Tested before the general error handling, so that a running order cooldown leads to the
    // quick-finish offer and not to the ordinary error path.
    if (event.value["ret"].asInt() == kOrderCooling)
        return libComponent.quickFinish(this, model.getCooldownTime(data::COOLDOWN_ORDER));
    if (exception.throw_(event)) return;
    // The update that follows a founding fills the lobby.
    SceneBattleTeamAttack::enter(*this, *army_, maxMember_);
}

}  // namespace kingdoms
