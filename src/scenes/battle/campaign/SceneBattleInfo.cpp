/*
 * Shows one army and carries the attack on it from the button to the playback. The table row fills
 * the screen at once, and the reply to the first request adds the numbers and may relabel the
 * attack button. `attack` chooses between buying mobility, a tutorial attack, a plain attack and
 * one that is paid for after a confirmation. The last three end in `sendAttack`, whose reply opens
 * the playback, offers to end the cooldown or points to the team list.
 */
#include "scenes/battle/campaign/SceneBattleInfo.h"

#include <fmt/core.h>

#include "scenes/battle/campaign/SceneBattleGuide.h"
#include "scenes/battle/campaign/armyMarkers.h"
#include "scenes/battle/playback/SceneSinglePVE.h"
#include "scenes/battle/teams/SceneTeamJoin.h"

namespace kingdoms {
namespace {

constexpr double kButtonRow = 290;

// Values of `ret` in the attack's reply that have their own way out instead of the general error.
constexpr int kOrderCooling = 4;
constexpr int kInTeam = 8;

constexpr int kAttackSequence = 12;
constexpr int kFirstAttackStep = 18;
/// The tutorial steps that ask for an attack, and the step that each leads to.
constexpr std::pair<int, int> kTutorialAttacks[] = {{kFirstAttackStep, 26}, {35, 40}, {55, 61}};

}  // namespace

void SceneBattleInfo::init(const data::Army& row, std::optional<int> status) {
    status_ = status;
    // Has to be set before the tutorial check at the end of `init`, which reads it.
    userData_ = model.getUserObject();
    // The handler may relabel `attackButton_`, so it relies on running after `addButtons`.
    model.get(protocol::C_CAMPAIPN_ARMY_INFO, this, &SceneBattleInfo::Listener504, {{"armyId", row.army_id}});

    addArmy(row, row.name, "battle_reward");
    addFacts();
    addCooldown();
    addButtons();
    const Value extend = userData_["userExtend"];
    // An absent `isNewGuide` does not equal 0, so it shows no guide either.
    if (extend.isObject() && extend["isNewGuide"].toInt() == 0 && nextTutorialStep())
        showGuide(kAttackSequence);
}

void SceneBattleInfo::addFacts() {
    addBox(46, 116);
    // The table counts from 1 and the army's quality from 0: quality 0 reads row 1. A quality
    // without a row leaves the name blank.
    const std::string* quality = tables.armyQuality.find(army().quality + 1);
    ui->addText(fmt::format("{}   Lv.{}", quality ? *quality : "", army().level), {kTextColumn, 55},
                {.size = 18, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    ui->addLine({kTextColumn, 88}, {436, 88}, LibUI::darkGoldColor.withAlpha(90));
    addFact({kTextColumn, 99}, "battle_remaining", "number", LibUI::blueColor);
    ui->addText(_("battle_elite_refresh") + model.armyRefreshTime, {kTextColumn, 130},
                {.size = 12, .color = LibUI::greenColor});
}

void SceneBattleInfo::addCooldown() {
    const auto order = model.getCooldownTime(data::COOLDOWN_ORDER);
    if (!order || order->getDiffTime() <= 0) return;

    // The quick button and the timer share this group, so that removing it clears both at once.
    cooldown_ = ui->addGroup(18, kButtonRow);
    libComponent.smallQuickButton(
        {.parent = cooldown_, .x = 104, .y = 0, .onRelease = [this] { speedUp(); }});
    libComponent.timerLabel({.parent = cooldown_,
                             .y = -10,
                             .timestamp = order->getDiffTime(),
                             .fontSize = 14,
                             .textColor = order->getColor(),
                             .completeHandler = [this] { removeNode(cooldown_); }});
}

void SceneBattleInfo::addButtons() {
    libUI.newButton({.parent = ui,
                     .x = 220,
                     .y = kButtonRow,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("button_strategy"),
                     .onRelease = [this] { libScene.open<SceneBattleGuide>(army()); }});
    attackButton_ = libUI.newButton({.parent = ui,
                                     .x = 334,
                                     .y = kButtonRow,
                                     .width = 120,
                                     .text = _("button_attack"),
                                     .onRelease = [this] { attack(); }});
}

void SceneBattleInfo::Listener504(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    showNumbers(event.value);
    if (event.value["hasToken"].toInt() == 1)
        ui->addImage("image/battlefield/fragment.png", {.x = 290, .y = kPrizeRow})->setScale(0.7);
    // Only a number that is present and zero uses up the attacks; if the reply lacks it, the plain
    // attack stays available.
    hasAttacksLeft_ = event.value["number"].toNumber() != 0.0;
    if (!hasAttacksLeft_) attackButton_->setText(_("button_attack_anyway"));
}

void SceneBattleInfo::attack() {
    // Comes first, so that even a tutorial attack needs mobility. The tutorial comes next and so
    // ignores how many attacks are left.
    if (model.getUser()["currMobility"].toNumber() == 0.0) return libComponent.buyMobility(this);
    if (const auto step = nextTutorialStep()) return sendAttack({{"guideSteps", *step}});
    if (hasAttacksLeft_) return sendAttack();
    // Sends no attack yet: the reply brings the price, and the attack follows once the player
    // confirms it.
    model.get(protocol::C_CAMPAIPN_ATTACK_ANYWAY, this, &SceneBattleInfo::Listener512,
              {{"armyId", army().army_id}});
}

std::optional<int> SceneBattleInfo::nextTutorialStep() const {
    // The steps are those of the user object as it stood when the screen opened.
    const Value extend = userData_["userExtend"];
    // Stays empty when the user object has no step, and then matches none of the steps below. Step
    // 18 yields 26 while `isNewGuide` is 0 and nothing otherwise; step 35 yields 40 whatever the
    // flag says.
    const auto reached = extend["guideSteps"].toInt();
    // Only the first of these steps lapses when the tutorial is over.
    if (reached == kFirstAttackStep && extend["isNewGuide"].toInt() != 0) return std::nullopt;
    for (const auto& [step, next] : kTutorialAttacks) {
        if (reached == step) return next;
    }
    return std::nullopt;
}

void SceneBattleInfo::sendAttack(const Value& extras) {
    // Joins the army's id to what the caller passed: `guideSteps`, `useGold` or nothing. The
    // default argument is evaluated anew at each call, so plain attacks do not share an object.
    extras.set("armyId", army().army_id);
    model.get(protocol::C_CAMPAIPN_ATTACK, this, &SceneBattleInfo::Listener508, extras);
}

void SceneBattleInfo::Listener512(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    const Value price = event.value["needCoin"];
    // The price is captured, so the amount sent is the one the player was shown.
    libUI.newConfirm(this, _("battle_attack_anyway", {{"num", price}}), [this, price] {
        sendAttack({{"useGold", price}});
    });
}

void SceneBattleInfo::Listener508(const ReplyEvent& event) {
    stopListening(event);
    // Read before the general check, which would otherwise report these two codes as plain errors.
    const int ret = event.value["ret"].asInt();
    if (ret == kOrderCooling) return speedUp();
    if (ret == kInTeam) {
        libUI.newAlert(this, _("exception_508008"), [this] { toTeamList(); });
        return;
    }
    if (exception.throw_(event)) return;

    // The army's id goes along only if it was the next one to fight. An empty status does not
    // equal `kNext`, so it sends none.
    const auto armyId = status_ == armyStatus::kNext ? std::optional(army().army_id) : std::nullopt;
    libScene.open<SceneSinglePVE>(event.value["report"].asText(), Action(), status_, armyId);
}

void SceneBattleInfo::speedUp() {
    // Serves both the quick button and an attack that was turned down because of the cooldown.
    libComponent.quickFinish(this, model.getCooldownTime(data::COOLDOWN_ORDER),
                             [this] { removeNode(cooldown_); });
}

void SceneBattleInfo::toTeamList() {
    client.initMusic();
    libScene.open<SceneTeamJoin>();
}

}  // namespace kingdoms
