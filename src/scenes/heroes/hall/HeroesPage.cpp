/*
 * Shows the player's heroes in a list, draws a card for the one selected and runs its training.
 * load fetches the list; selecting a cell asks for that hero's detail, and the reply draws the
 * card and either the training bars or the train button. A one-second timer follows a hero in
 * training and asks for the detail again when a level is earned. Several detail requests can be
 * open at once, so a count, the last id asked for and a time limit decide when to stop listening.
 */
#include "scenes/heroes/hall/HeroesPage.h"

#include "base/log.h"
#include "runtime/LibScene.h"
#include "runtime/events.h"
#include "scenes/heroes/SceneHeroEquip.h"
#include "scenes/heroes/SceneHeroTrainMode.h"
#include "scenes/heroes/common/CooldownTimer.h"
#include "scenes/heroes/common/HeroCard.h"
#include "scenes/heroes/common/TrainingBars.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/common/tutorial.h"
#include "scenes/heroes/hall/FosterDialog.h"
#include "scenes/heroes/hall/TrainDialog.h"

namespace kingdoms {
namespace {

constexpr int kMostSlots = 8;
constexpr std::size_t kFewestCells = 8;
constexpr double kCell = 56;
// The height of 178 shows exactly three cells: 3 * 56 + 2 * 5, with the gap of 5 set in
// showHeroList.
constexpr Rect kList{32, 61, 59, 178};
constexpr Rect kTrainingArea{100, 186, 352, 64};
constexpr double kTrainingRow = kTrainingArea.center().y;

bool isSameHero(const Value& a, const Value& b) {
    // Two values without an id are not the same hero. Compared as text, an id that came as a
    // number matches one that came as a string.
    return a.has("id") && a["id"].asText() == b["id"].asText();
}

}  // namespace

HeroesPage::HeroesPage(Stage& onStage, SceneHero& hall, int heroPosition)
    : HallPage(onStage, hall),
      hall_(hall),
      selectHeroSite_(heroPosition),
      trainingHeroNum_(model.getUserObject()["trainingHeroNum"].asInt()),
      userMaxTraining_(model.getUser()["maxTraining"].asInt()) {
    // Must come before setTrainingText, which writes into the note that initTop creates.
    initTop(Purse::Kind::Silver, kTrainingArea.x, 414);
    setTrainingText(trainingHeroNum_, userMaxTraining_);
    gameKit.well(this, kTrainingArea);
    addImage("image/hero/listArrow.png", {.x = kList.x + kCell / 2, .y = kList.y - 8});
    addImage("image/hero/listArrow.png", {.x = kList.x + kCell / 2, .y = kList.bottom() + 8})
        ->setRotation(180);
    addButtons();
    // What was asked before a new login is answered no more.
    stage().bus().listen(events::kGameLogin, *this, [this](const Event&) { stopAwaitingDetails(); });
    heroGroup_ = addGroup();
    trainGroup_ = addGroup();
}

void HeroesPage::addButtons() {
    // With 8 slots there is nothing left to buy, so the button is not made.
    if (userMaxTraining_ < kMostSlots) {
        addButton_ = libComponent.addButton(
            {.parent = this, .x = 434, .y = 59, .onRelease = [this] { addTraining(SlotOffer::Asked); }});
        addButton_->setScale(0.85);
    }
    // A group, so that the hint and the button appear and vanish as one when training ends or
    // starts.
    trainButton_ = addGroup();
    trainButton_->addText(_("hero_train_hint"), {kTrainingArea.x + 14, kTrainingRow - 17},
                          layout::boxed(layout::kHint, 210));
    libUI.newButton({.parent = trainButton_,
                     .x = TrainDialog::kOkButton.x,
                     .y = TrainDialog::kOkButton.y,
                     .width = 104,
                     .buttonColor = ButtonColor::Green,
                     .text = _("button_train"),
                     .onRelease = [this] { trainAlert(); }});

    addFooterButton(this, 0, "button_equip", [this] {
        // selectHero_ is read at the tap; with no hero selected the button does nothing.
        if (selectHero_.isPresent()) libScene.open<SceneHeroEquip>(selectHero_);
    });
    addFooterButton(this, 1, "button_elighten", [this] { elightenAlert(); });
}

void HeroesPage::addFooterButton(Group* parent, int column, const char* captionKey, Action action,
                                 bool enabled) {
    libComponent
        .defaultButton({.parent = parent,
                        .x = 70 + 110 * column,
                        .y = layout::kFooterY,
                        .width = 104,
                        .text = _(captionKey),
                        .onRelease = std::move(action)})
        ->setEnabled(enabled);
}

void HeroesPage::clearHeroList() {
    // Empties the card and the training area; the list itself stays.
    heroGroup_->removeChildren();
    trainGroup_->removeChildren();
}

// The list

void HeroesPage::load() {
    request(protocol::C_TRAIN_GETHEROlIST, &HeroesPage::Listener1102);
}

void HeroesPage::Listener1102(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    trainingHeroNum_ = event.value["trainingHeroNum"].asInt();
    model.getUserObject().set("trainingHeroNum", trainingHeroNum_);
    setTrainingText(trainingHeroNum_, userMaxTraining_);
    // Stored for FosterDialog as well, which takes its first gold prices from this reply.
    model.set(event);
    allTrainingCost_.read(event.value);
    showHeroList(event.value["heros"]);
}

void HeroesPage::showHeroList(const Value& heros) {
    removeNode(heroList_);
    clearHeroList();
    // Until a cell is chosen from this list: the buttons must not act on a hero that is not shown.
    selectHero_ = {};
    auto* list =
        libUI.newList({.parent = this,
                       .x = kList.x,
                       .y = kList.y,
                       .width = kList.width,
                       .height = kList.height,
                       .cellWidth = kCell,
                       .cellHeight = kCell,
                       .gapY = 5,
                       .data = padded(heros.items(), kFewestCells),
                       .selectable = true,
                       .selectedIndex = selectHeroSite_,
                       .name = "heroList",
                       .renderer = [this](ListItem* cell, const Value& hero) { drawHeroCell(cell, hero); },
                       .changeHandler = [this](const ListEvent<>& event) { select(event); }});
    heroList_ = list;
    // Scrolls just far enough to bring the selected cell into view. Cells stand 61 apart, so the
    // fourth begins at 183 and needs 183 + 56 - 178 = 61.
    if (const ListItem* selected = list->selectedItem(); selected && selected->y() + kCell > kList.height)
        list->scroller()->scroll(Axis::Vertical, selected->y() + kCell - kList.height);
}

void HeroesPage::drawHeroCell(ListItem* cell, const Value& hero) {
    cell->addImage("image/hero/heroCellBg.png", {.point = Anchor::TopLeft});
    // Padding cells, which fill the list up to 8, keep the bare background and get no selection
    // frame.
    if (!hero.has("id")) return;
    if (const data::HeroType* type = tables.herosAvator.find(hero["typeId"]))
        gameKit.heroPortrait(type->vator, {.parent = cell, .x = 4, .y = 4, .size = 48});
    cell->addSelectedObject(cell->addImage("image/hero/heroSelectBg2.png", {.point = Anchor::TopLeft}));
    if (hero["trainingEndTime"].asNumber() != 0)
        cell->addImage("image/hero/isTraining.png", {.x = kCell, .y = kCell, .point = Anchor::BottomRight});
}

void HeroesPage::select(const ListEvent<>& event) {
    // A padding cell leaves the selected hero and the card as they were.
    if (!event.data.has("id")) return;
    // The card goes at once, so that the former hero's does not stand under the new selection
    // while the detail is on its way.
    heroGroup_->removeChildren();
    selectHero_ = event.data;
    selectHeroSite_ = event.index;
    requestDetail(selectHero_["id"]);
}

// The card

void HeroesPage::requestDetail(const Value& heroId) {
    // A detail that never comes would keep the count up for the rest of the hall's life, and no later
    // refusal would be taken for the last answer. The wait runs from the first ask since the count was
    // last drained, not from each: the experience timer asks every second.
    if (detailsAwaited_++ == 0)
        detailPatience_ = after(LibScene::kPatience, [this] { stopAwaitingDetails(); });
    // Listener1112 compares each answer with this id. After asking for A and then B, A's answer
    // lowers the count from 2 to 1 and listening goes on; B's ends it.
    lastAsked_ = heroId;
    request(protocol::C_TRAIN_GETHERO, &HeroesPage::Listener1112, {{"heroId", heroId}});
}

void HeroesPage::stopAwaitingDetails() {
    // Reached when the patience runs out or a new login comes. refreshed_ is dropped too, because
    // the answer it was kept for is no longer expected.
    detailPatience_.cancel();
    detailsAwaited_ = 0;
    refreshed_ = {};
    screen().stopListening(events::reply(protocol::S_TRAIN_GETHERO));
}

void HeroesPage::Listener1112(const ReplyEvent& event) {
    model.set(event);
    const Value hero = event.value["hero"];
    // Read before throw_ reports the error, since the counting below is due for refusals as well.
    const bool refused = Exception::codeOf(event) != 0;
    // Listening goes on until the answer to the last detail asked for has come: an earlier answer must
    // not end it. The hero that a detail names tells it; a refusal names none, so the count does.
    detailsAwaited_ = std::max(0, detailsAwaited_ - 1);
    if (detailsAwaited_ == 0) detailPatience_.cancel();
    const bool isLast = refused ? detailsAwaited_ == 0 : isSameHero(hero, Value{{"id", lastAsked_}});
    if (isLast) {
        // An answer that names the last hero asked for settles the wait, so the count drops to 0
        // even if earlier requests went unanswered.
        detailsAwaited_ = 0;
        detailPatience_.cancel();
        stopListening(event);
    }
    if (refused) {
        exception.throw_(event);
        // A later answer is still due for the hero selected: it decides what the card shows.
        if (!isLast) return;
        // Also the timer: it would ask again every second, each time with an error dialog.
        clearHeroExpTimer();
        // The timer had emptied the card and the training area: show them as they were, or the hero would
        // stand with neither, nor a train button, until selected again.
        if (const Value refreshed = std::exchange(refreshed_, Value()); isSameHero(refreshed, selectHero_))
            showRefused(refreshed);
        return;
    }
    // Only the selected hero's card is drawn: another's would stand under the selection while its buttons
    // acted on the hero selected.
    if (!isSameHero(hero, selectHero_)) return;
    clearHeroExpTimer();
    refreshed_ = {};

    heroDetailInfo(hero);
    // The highest level that can still rise equals the number of entries in heroExp: with 100
    // entries, level 100 can and level 101 cannot. A hero beyond the table is shown idle even if
    // its end time lies ahead.
    const bool canRise = hero["level"].asInt() <= std::ssize(tables.heroExp);
    if (canRise && utils.secondsUntil(hero["trainingEndTime"]) > 0) {
        trainInfo(hero);
    } else {
        showIdle();
    }
}

void HeroesPage::heroDetailInfo(const Value& hero) {
    heroGroup_->removeChildren();
    heroGroup_->add<HeroCard>(client, hero, Point{kTrainingArea.x, 77}, kTrainingArea.width)
        ->addGradeAndUnits(hero);
    // Placed in heroGroup_, so it goes with the card; it is enabled once the hero has reached
    // nextRebirthLevel.
    addFooterButton(
        heroGroup_, 2, "button_rebirth", [this] { confirmRebirth(); },
        hero["level"].asInt() >= hero["nextRebirthLevel"].asInt());
}

void HeroesPage::confirmRebirth() {
    libUI.newConfirm(this, _("hero_rebirth"), [this] {
        request(protocol::C_HERO_REBIRTH, &HeroesPage::Listener1140, {{"heroId", selectHero_["id"]}});
    });
}

void HeroesPage::Listener1140(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    clearHeroList();
    // The card is drawn from a fresh detail rather than from this reply, and both areas stay empty
    // until it comes.
    requestDetail(event.value["hero"]["id"].toNumber());
}

void HeroesPage::elightenAlert() {
    // Only for the selected hero: the stored detail may be another hero's, or from an earlier opening, and
    // the foster would be paid for a hero that is not shown.
    if (selectHero_.isAbsent()) return;
    const Value detail = model[protocol::S_TRAIN_GETHERO]["hero"];
    const Value hero = isSameHero(detail, selectHero_) ? detail : selectHero_;
    // On closing, the detail is asked for again, because the dialog may have changed the
    // attributes that the card shows.
    hall_.dialogLayer()->add<FosterDialog>(hall_, hero, [this, hero] {
        clearHeroList();
        requestDetail(hero["id"]);
    });
}

// Training

void HeroesPage::trainAlert() {
    if (selectHero_.isAbsent()) return;
    // The id is copied into the callback, so the training goes to the hero that was selected when
    // the dialog opened.
    hall_.dialogLayer()->add<TrainDialog>(
        client, allTrainingCost_,
        [this, heroId = selectHero_["id"]](int mode) { return startTraining(heroId, mode); });
}

bool HeroesPage::startTraining(const Value& heroId, int mode) {
    // With 3 slots and 3 heroes in training, the player is offered another slot and no training
    // request is sent. At 8 slots none can be bought, so the request goes out and the server
    // decides.
    if (userMaxTraining_ < kMostSlots && userMaxTraining_ <= trainingHeroNum_) {
        addTraining(SlotOffer::AllBusy);
        return false;
    }
    const Value params{{"heroId", heroId}, {"mode", mode}};
    if (model.tutorialStep() == tutorial::kTrain) params.set("guideSteps", tutorial::kTrained);
    request(protocol::C_TRAIN_TRAINING, &HeroesPage::Listener1104, params);
    return true;
}

void HeroesPage::Listener1104(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    trainInfo(event.value["hero"]);
    countTraining(+1, event.value["user"]);
    resources().refresh();
    // Comes last, since it opens another scene: the bars, the counts and the purse are up to date
    // by then.
    toSceneHeroTrainMode(event.value["hero"]);
}

void HeroesPage::trainInfo(const Value& hero) {
    trainButton_->setVisible(false);
    trainGroup_->removeChildren();
    bars_ = trainGroup_->add<TrainingBars>(client, hero, Point{kTrainingArea.x + 8, kTrainingRow - 22},
                                           [this] { countingCompleteHandler(); });

    const data::TrainMode* speed = tables.trainModel.find(hero["trainingMode"]);
    Group* speedButton = libUI.newButton({.parent = trainGroup_,
                                          .x = 338,
                                          .y = kTrainingRow,
                                          .width = 72,
                                          .buttonColor = ButtonColor::Blue,
                                          .text = speed ? speed->type : "0",
                                          .name = "trainModeButton",
                                          .onRelease = [this, hero] { toSceneHeroTrainMode(hero); }});
    libUI.spritePlay({.parent = speedButton,
                      .imgPath = "image/city/Clip_hotRound.png",
                      .columns = 8,
                      .time = 700,
                      .pause = 1000});

    const auto stop = [this, hero] {
        request(protocol::C_TRAIN_ENDTRAINING, &HeroesPage::Listener1110, {{"heroId", hero["id"]}});
    };
    libUI.newButton({.parent = trainGroup_,
                     .x = 411,
                     .y = kTrainingRow,
                     .width = 70,
                     .text = _("button_stop"),
                     .onRelease = [this, stop] { confirmStopTraining(this, client, stop); }});

    // The former timer is cancelled first, so that no more than one asks for this page.
    clearHeroExpTimer();
    heroExpTimer_ = every(1000, [this, hero] { followExperience(hero); });
}

void HeroesPage::followExperience(const Value& hero) {
    // On an earned level the card is emptied and the hero's last known state is kept in
    // refreshed_, from which showRefused restores it if the server refuses. The timer goes on
    // meanwhile and can ask again each second until an answer comes.
    if (hasEarnedLevel(*this, hero)) {
        clearHeroList();
        refreshed_ = hero;
        requestDetail(hero["id"]);
    } else if (bars_) {
        bars_->follow(hero);
    }
}

void HeroesPage::showRefused(const Value& hero) {
    heroDetailInfo(hero);
    trainInfo(hero);
    // trainInfo has just started the timer again, so it has to be stopped after that call, not
    // before, or the refused request would be repeated.
    clearHeroExpTimer();
}

void HeroesPage::showIdle() {
    clearHeroExpTimer();
    trainGroup_->removeChildren();
    trainButton_->setVisible(true);
}

void HeroesPage::countingCompleteHandler() {
    // Runs when the bars have counted down, without a request; the floor of 0 keeps the note from
    // showing a negative number.
    trainingHeroNum_ = std::max<std::int64_t>(0, trainingHeroNum_ - 1);
    setTrainingText(trainingHeroNum_, userMaxTraining_);
    showIdle();
}

void HeroesPage::Listener1110(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    showIdle();
    countTraining(-1, event.value["user"]);
    resources().refreshGold();
}

void HeroesPage::countTraining(int change, const Value& user) {
    const Value userObject = model.getUserObject();
    // startTraining checks the page's own count and Listener1138 reads the user object's, so both
    // move by the same step.
    userObject.set("trainingHeroNum", userObject["trainingHeroNum"].asNumber() + change);
    trainingHeroNum_ += change;
    // A reply without a slot count falls back on the one known here.
    setTrainingText(trainingHeroNum_, user["maxTraining"].asLong(userMaxTraining_));
}

void HeroesPage::toSceneHeroTrainMode(const Value& hero) {
    libScene.open<SceneHeroTrainMode>(hero, selectHeroSite_, allTrainingCost_);
}

// Slots

void HeroesPage::setTrainingText(std::int64_t training, std::int64_t slots) {
    setNote(_("hero_training_open", {{"trainingHeroNum", training}, {"maxTraining", slots}}));
}

void HeroesPage::addTraining(SlotOffer offer) {
    if (userMaxTraining_ >= kMostSlots) return;
    const int* listed = tables.trainNum.find(userMaxTraining_);
    // No price from the server nor the table (a slot count outside it): no offer, rather than one for 0 gold.
    if (!allTrainingCost_.maxTrainingCost && !listed)
        return log::missing("trainNum", std::to_string(userMaxTraining_));
    // The server's price wins over the table's. The kind of offer changes the wording below, not
    // the price.
    const int price = allTrainingCost_.maxTrainingCost ? *allTrainingCost_.maxTrainingCost : *listed;
    const char* key =
        offer == SlotOffer::AllBusy ? "hero_add_training_confirm2" : "hero_add_training_confirm";
    libComponent.confirmGold(this, _(key, {{"needCoin", price}}), price,
                             [this] { request(protocol::C_HERO_ADDTEAM, &HeroesPage::Listener1138); });
}

void HeroesPage::Listener1138(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // The price of the slot after this one, for the next offer.
    allTrainingCost_.maxTrainingCost = event.value["nextCost"].toInt();
    // addTraining and startTraining test this member, so it has to grow with each slot bought.
    ++userMaxTraining_;
    const std::int64_t slots = event.value["user"]["maxTraining"].asLong(userMaxTraining_);
    setTrainingText(model.getUserObject()["trainingHeroNum"].asInt(), slots);
    if (slots >= kMostSlots) removeNode(addButton_);
    hall_.refreshGold();
    libUI.popUpTip(_("hero_add_training_site"));
}

}  // namespace kingdoms
