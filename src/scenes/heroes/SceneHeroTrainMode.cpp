/*
 * Runs the training screen of one hero, in three blocks: live experience, legacies and speed. A
 * job that fires each second moves trainee_ forward between replies, while heroInfo_ keeps the
 * record as it was handed over and supplies the hero's id and current mode. Buying a legacy
 * updates the screen in place: the reply's hero replaces trainee_, and the labels and the cooldown
 * follow. Stopping the training or changing its speed opens the hall again instead, so those
 * replies redraw nothing here.
 */
#include "scenes/heroes/SceneHeroTrainMode.h"

#include <fmt/core.h>

#include "scenes/heroes/common/CooldownTimer.h"
#include "scenes/heroes/common/HeroCard.h"
#include "scenes/heroes/common/TrainingBars.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/common/tutorial.h"
#include "scenes/heroes/hall/SceneHero.h"

namespace kingdoms {
namespace {

constexpr Rect kLegacyArea{32, 116, 416, 50};
constexpr Rect kSpeedArea{32, 169, 416, 84};
constexpr int kSpeedsPerRow = 3;
// The `ret` code that Listener1106() turns into an offer to end the legacy cooldown.
constexpr int kLegacyCooling = 6;

}  // namespace

void SceneHeroTrainMode::init(const Value& hero, int selectHeroSite, const TrainingCosts& allTrainingCost) {
    heroInfo_ = hero;
    selectHeroSite_ = selectHeroSite;
    legacyGold_ = allTrainingCost.legacyGold;

    layout::addFrame(*this);
    addTopRow();
    addHero();
    addLegacy();
    addSpeeds();
    libComponent.returnButton({.parent = ui, .onRelease = [this] { libScene.open<SceneHero>(); }});
    if (model.tutorialStep() == tutorial::kTrained) showGuide(16);
}

void SceneHeroTrainMode::addTopRow() {
    // Columns are 110 apart, so the four amounts start at 28, 138, 248 and 358.
    const auto add = [this](int column, int iconFrame, const Value& amount) {
        return layout::addAmount(libComponent, ui, {28 + 110 * column, layout::kHeaderY}, iconFrame, amount);
    };
    const Value user = model.getUser();
    // This label is not kept, as no handler on this screen changes the silver.
    add(0, icon::kSilver, user["currSilver"]);
    goldLabel_ = add(1, icon::kGold, user["goldCoin"]);
    exploitLabel_ = add(2, icon::kExploit, user["exploit"]);
    expStone_ = add(3, icon::kLegacyOrder, model.getUserExtend()["legacyOrder"]);
}

void SceneHeroTrainMode::addHero() {
    ui->addImage("image/icon/iconBg.png",
                 {.x = 44, .y = 47, .point = Anchor::TopLeft, .width = 66, .height = 66});
    // For a type that the table lacks only the portrait is left out; the name line, bars and stop
    // button are still made.
    if (const data::HeroType* type = tables.herosAvator.find(heroInfo_["typeId"]))
        gameKit.heroPortrait(type->vator, {.parent = ui, .x = 47, .y = 50, .size = 60});
    heroInfoLabel_ = ui->addText(heroLine(tables, heroInfo_), {122, 45}, layout::kTitle);
    bars_ = ui->add<TrainingBars>(client, heroInfo_, Point{120, 68});
    // The job started here writes to heroInfoLabel_ and bars_, so both are created before it.
    createHeroExpTimer(heroInfo_);
    libUI.newButton({.parent = ui, .x = 384, .y = 90, .text = _("button_stop"), .onRelease = [this] {
                         confirmStopTraining(this, client, [this] { stop(); });
                     }});
}

void SceneHeroTrainMode::createHeroExpTimer(const Value& hero) {
    // A separate copy, because followExperience() raises the level in it and heroInfo_ must keep
    // its own.
    trainee_ = hero.clone();
    // Each legacy that returns a hero comes through here again. The earlier job is ended first, so
    // that two of them don't move the same trainee forward.
    heroExpTimer_.cancel();
    heroExpTimer_ = every(1000, [this] { followExperience(); });
}

void SceneHeroTrainMode::followExperience() {
    // At most one level is added per tick. A hero who has earned two at level 7 shows 8 now and 9
    // a second later.
    if (hasEarnedLevel(*this, trainee_)) {
        trainee_.set("level", trainee_["level"].asInt() + 1);
        heroInfoLabel_->setText(heroLine(tables, trainee_));
    }
    // Comes after the level change, so the bars are drawn for the level that the label shows.
    bars_->follow(trainee_);
}

void SceneHeroTrainMode::stop() {
    model.get(protocol::C_TRAIN_ENDTRAINING, this, &SceneHeroTrainMode::Listener1110,
              {{"heroId", heroInfo_["id"]}});
}

void SceneHeroTrainMode::Listener1110(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    heroExpTimer_.cancel();
    const Value userObject = model.getUserObject();
    // The count is lowered here by one, from 3 to 2 for example, and not taken from the reply. It
    // happens before the hall opens, and only after an accepted request.
    userObject.set("trainingHeroNum", userObject["trainingHeroNum"].asNumber() - 1);
    libScene.open<SceneHero>();
}

void SceneHeroTrainMode::addLegacy() {
    const Value trainData = model[protocol::S_TRAIN_GETHEROlIST];
    gameKit.well(ui, kLegacyArea);
    ui->addText(_("hero_legacy"), kLegacyArea.topLeft() + Point{10, 5}, layout::kHeading);
    ui->addText(_("hero_add", {{"exp", trainData["legacyExp"].asInt()}}),
                kLegacyArea.topLeft() + Point{10, 26}, layout::kBody);
    // The columns follow the display order, not the values of Payment: Order is sent as 2 but
    // stands first. Its price is fixed at one, the exploit price comes from the training data, and
    // the gold price was handed to init().
    addLegacyButton(0, icon::kLegacyOrder, 1, Payment::Order);
    addLegacyButton(1, icon::kExploit, trainData["legacyExploit"], Payment::Exploit);
    addLegacyButton(2, icon::kGold, legacyGold_, Payment::Gold);

    // Ending the cooldown is paid in gold, so no other amount is read again.
    const auto finished = [this] {
        leagcyTime_->clear();
        goldLabel_->setValue(model.getUser()["goldCoin"]);
    };
    leagcyTime_ =
        ui->add<CooldownTimer>(client, CooldownTimerOptions{.at = {24, layout::kFooterY - 10},
                                                            .kind = data::COOLDOWN_LEGACY,
                                                            .speedUp = {.id = trainData["time"]["id"],
                                                                        .textKey = "hero_clear_cd",
                                                                        .checkGold = true,
                                                                        .finishByNumber = true,
                                                                        .onDone = finished},
                                                            .idAsGiven = true,
                                                            .refusedKey = "user_quick_finish5"});
    leagcyTime_->update(trainData["time"]["time"]);
}

void SceneHeroTrainMode::addLegacyButton(int column, int iconFrame, const Value& price, Payment payment) {
    // With a pitch of 73 and a width of 70, neighbouring buttons keep a gap of 3. Their names
    // count from 1, so column 0 is `legacyButton1`.
    Group* button = libUI.newButton({.parent = ui,
                                     .x = 262 + 73 * column,
                                     .y = kLegacyArea.center().y,
                                     .width = 70,
                                     .buttonColor = ButtonColor::Blue,
                                     .name = fmt::format("legacyButton{}", column + 1),
                                     .onRelease = [this, payment] { buyLegacy(payment); }});
    layout::addPrice(libComponent, button, {}, iconFrame, price)->place(Anchor::Center, 0, -1);
}

void SceneHeroTrainMode::buyLegacy(Payment payment) {
    // Only gold is checked before sending. A lack of exploit or orders shows up as a refusal in
    // Listener1106().
    if (payment == Payment::Gold && model.checkLackingGold(legacyGold_)) return;
    model.get(protocol::C_TRAIN_LEAGCY, this, &SceneHeroTrainMode::Listener1106,
              {{"heroId", heroInfo_["id"]}, {"type", static_cast<int>(payment)}});
}

void SceneHeroTrainMode::Listener1106(const ReplyEvent& event) {
    stopListening(event);
    // Tested before throw_(), so that a running cooldown brings the offer and not the ordinary
    // error. Nothing on the screen has changed by then.
    if (event.value["ret"].asInt() == kLegacyCooling) {
        leagcyTime_->offerAfterRefusal();
        return;
    }
    if (exception.throw_(event)) return;

    // A reply without a hero object keeps the present trainee and its running job. The label and
    // bars below are drawn from trainee_ in either case.
    if (const Value hero = event.value["hero"]; hero.isObject()) createHeroExpTimer(hero);
    heroInfoLabel_->setText(heroLine(tables, trainee_));
    bars_->show(trainee_, trainee_["exp"].asLong(), /*capped=*/false);
    leagcyTime_->update(event.value["time"]["time"]);
    goldLabel_->setValue(model.getUser()["goldCoin"]);
    exploitLabel_->setValue(model.getUser()["exploit"]);
    expStone_->setValue(model.getUserExtend()["legacyOrder"]);
}

void SceneHeroTrainMode::addSpeeds() {
    gameKit.well(ui, kSpeedArea);
    ui->addText(_("hero_trainingSpeed"), kSpeedArea.topLeft() + Point{10, 1}, layout::kHeading);
    changeGroup_ = ui->addGroup(374, kSpeedArea.y);
    // When no button is selected, changeMode() receives 0.
    const auto group =
        libUI.newRadioGroup([this](const RadioGroup& speeds) { changeMode(speeds.value().value_or(0)); });
    for (const data::TrainMode& speed : tables.trainModel) {
        // A mode of zero percent gets no button. The index below counts the buttons made, not the
        // table's rows, so a skipped row leaves no gap.
        if (speed.percent == 0) continue;
        // The fifth button has index 4, which gives row 1 and column 1: x = 82 + 87 = 169 and y =
        // 169 + 34 + 31 = 234.
        const int index = static_cast<int>(modeButton_.size());
        const int row = index / kSpeedsPerRow;
        modeButton_.push_back(libUI.newRadioButton({.parent = ui,
                                                    .x = 82 + 87 * (index % kSpeedsPerRow),
                                                    .y = kSpeedArea.y + 34 + 31 * row,
                                                    .text = fmt::format("{}%", speed.percent),
                                                    .value = speed.mode,
                                                    .group = group}));
    }
    // Goes over modeButton_ and empties changeGroup_, so it has to wait until all the buttons
    // exist.
    modeStatus();
}

// Puts the choice back to the mode in force, at the start and after a cancelled change. Speeds can
// only be raised: with mode 2 current, 1 is disabled, 2 is selected and 3 can be chosen.
void SceneHeroTrainMode::modeStatus() {
    const int current = heroInfo_["trainingMode"].asInt();
    for (RadioButton* button : modeButton_) {
        button->setEnabled(button->value() >= current);
        button->setSelected(button->value() == current);
    }
    changeGroup_->removeChildren();
}

void SceneHeroTrainMode::changeMode(int mode) {
    changeGroup_->removeChildren();
    const data::TrainMode* speed = tables.trainModel.find(mode);
    // The old offer is already gone at this point, so an unknown mode, the current one or a lower
    // one leaves the space empty.
    if (!speed || mode <= heroInfo_["trainingMode"].asInt()) return;
    constexpr double kButtonScale = 0.88;
    layout::addAmount(libComponent, changeGroup_, {-47, 16}, icon::kGold, speed->gold);
    // The button keeps a pointer to the table's row, so the row must stay in place for as long as
    // the button is shown.
    libComponent
        .okButton(
            {.parent = changeGroup_, .x = -35, .y = 62, .onRelease = [this, speed] { reconnect(*speed); }})
        ->setScale(kButtonScale);
    libComponent
        .cancelButton({.parent = changeGroup_, .x = 35, .y = 62, .onRelease = [this] { modeStatus(); }})
        ->setScale(kButtonScale);
}

void SceneHeroTrainMode::reconnect(const data::TrainMode& speed) {
    // The mode is copied into the callback, which runs only after the player has confirmed. The
    // request is not sent before that.
    libComponent.confirmGold(
        this, _("hero_change_trainMode", {{"needCoin", speed.gold}}), speed.gold, [this, mode = speed.mode] {
            model.get(protocol::C_TRAIN_TRAINMODEL, this, &SceneHeroTrainMode::Listener1108,
                      {{"heroId", heroInfo_["id"]}, {"mode", mode}});
        });
}

void SceneHeroTrainMode::Listener1108(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // Hands back the site given to init(), so the hall can return to the same hero.
    libScene.open<SceneHero>(SceneHero::Tab::Heroes, selectHeroSite_);
}

}  // namespace kingdoms
