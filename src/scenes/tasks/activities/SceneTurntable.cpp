#include "scenes/tasks/activities/SceneTurntable.h"

#include <algorithm>

#include "base/numbers.h"
#include "scenes/tasks/activities/SceneTurntableBuy.h"

namespace kingdoms {
namespace {

constexpr Point kHub{303.5, 141};
constexpr double kButtonRow = 292;
constexpr Millis kAutoInterval = 1500;
constexpr int kDefaultPrice = 10;

}  // namespace

void SceneTurntable::init() {
    // A new connection owes none of the old one's spins, and would answer the next spin for a lost one.
    stage.bus().listen(events::kGameLogin, *this, [this](const Event&) {
        spinsAsked_.clear();
        if (turntableType_ == Mode::Manual && !ring_->isSpinning()) setMode(Mode::Idle);
    });
    addSideBars();
    ui->addImage("image/turntable/stand.png", {.x = 6, .y = 6, .point = Anchor::TopLeft});
    libUI.newLabel({.parent = ui,
                    .x = 20,
                    .y = 26,
                    .text = _("turntable_label1"),
                    .font = Font::Bold,
                    .textColor = LibUI::goldColor,
                    .shadowColor = kBlack,
                    .bounds = {0, 0, 125, 20}});
    return_ = libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});
    model.get(protocol::C_TURNTABLE_INFO, this, &SceneTurntable::Listener226);
}

void SceneTurntable::Listener226(const ReplyEvent& event) {
    stopListening(event);
    model.set(event);
    if (exception.throw_(event)) return;

    ring_ = ui->add<WheelRing>(client, event.value["turntableInfos"]);
    log_ = ui->add<WheelLog>(client);
    log_->logList(event.value);

    const auto addLine = [this](double y, const std::string& text, double size, Color color) {
        return libUI.newLabel({.parent = ui,
                               .x = kHub.x - 85,
                               .y = y,
                               .text = text,
                               .size = size,
                               .font = Font::Bold,
                               .textColor = color,
                               .shadowColor = kBlack,
                               .bounds = {0, 0, 170, 20}});
    };
    addLine(kHub.y - 6, _("turntable_label2_part1"), 12, LibUI::brightYellowColor);
    addLine(kHub.y + 11, _("turntable_label2_part2"), 12, LibUI::brightYellowColor);
    count_ = addLine(kHub.y + 32, "", 15, LibUI::goldColor);

    addButtons();
    setSpinsLeft(withFreeSpins(model.getUserExtend()["turntableRemainingTimes"]));
}

void SceneTurntable::addButtons() {
    needGold_ = model.firstPrice(data::staticInfo::ID_BUY_TURNTABLE).value_or(kDefaultPrice);
    ui->addImage("image/turntable/glodBg.png", {.x = 62, .y = kButtonRow});
    libComponent.iconLabel(
        {.parent = ui, .x = 26, .y = kButtonRow - 10, .frame = icon::kGold, .text = needGold_, .offset = 4});
    buy_ = libComponent.addButton(
        {.parent = ui, .x = 116, .y = kButtonRow, .onRelease = [this] { offerSpins(); }});
    spin_ = libComponent.greenButton(
        {.parent = ui, .x = 222, .y = kButtonRow, .text = _("turntable_start"), .onRelease = [this] {
             spin();
         }});
    auto_ = libComponent.defaultButton({.parent = ui,
                                        .x = 328,
                                        .y = kButtonRow,
                                        .width = 102,
                                        .text = _("turntable_auto"),
                                        .onRelease = [this] { startAuto(); }});

    maskLayer_ = ui->addGroup();
    maskLayer_->addRect(Stage::kEverywhere, {})->swallowTouches();
    libComponent.defaultButton(
        {.parent = maskLayer_, .x = 275, .y = kButtonRow, .text = _("turntable_stop"), .onRelease = [this] {
             setMode(Mode::Idle);
         }});
}

void SceneTurntable::setMode(Mode mode) {
    if (std::exchange(turntableType_, mode) != mode) timerTable_.cancel();
    const bool hasSpins = turntableRemainingTimes_ > 0;
    const bool isAnimating = ring_->isSpinning();
    maskLayer_->setVisible(mode == Mode::Auto);
    for (Button* button : {spin_, auto_}) button->setVisible(mode != Mode::Auto);
    // Spins bought while the light runs enable neither Spin nor Auto: a spin started then would jump the
    // running light off its prize, and the light's stop would end the automatic spins.
    spin_->setEnabled(mode == Mode::Idle && hasSpins);
    // A manual spin that is only asked for leaves Auto and Buy to the player until its answer comes.
    auto_->setEnabled(mode != Mode::Auto && !isAnimating && hasSpins);
    buy_->setEnabled(!isAnimating);
    return_->setEnabled(mode == Mode::Idle);
}

int SceneTurntable::withFreeSpins(const Value& paid) const {
    return saturatingAdd(paid.asInt(), model.getUserExtend()["turntableFreeTimes"].asInt());
}

void SceneTurntable::setSpinsLeft(int count) {
    turntableRemainingTimes_ = count;
    count_->setText(_("turntable_label3") + std::to_string(count));
    setMode(count <= 0 && turntableType_ == Mode::Auto ? Mode::Idle : turntableType_);
}

void SceneTurntable::spin() {
    setMode(Mode::Manual);
    requestSpin(Mode::Manual);
    timerTable_ = after(LibScene::kPatience, [this] {
        // Nobody waits for what is still unanswered, but its answers still come first, in order: dropped
        // from the queue, a late one would be taken for the next spin's.
        std::ranges::fill(spinsAsked_, Mode::Idle);
        setMode(Mode::Idle);
    });
}

void SceneTurntable::startAuto() {
    setMode(Mode::Auto);
    timerTable_ = every(kAutoInterval, [this] { requestSpin(Mode::Auto); });
}

void SceneTurntable::requestSpin(Mode askedBy) {
    spinsAsked_.push_back(askedBy);
    model.get(protocol::C_TURNTABLE_START, this, &SceneTurntable::Listener228);
}

// It keeps listening (docs/architecture.md): on a slow link several automatic spins are out, each with a
// prize.
void SceneTurntable::Listener228(const ReplyEvent& event) {
    // An automatic spin still on its way when Spin is pressed is answered first, and must not drive the
    // manual one's show. A spin given up for lost may still be answered, late: its prize is credited all
    // the same, and a newer spin goes on waiting for its own answer.
    const Mode askedBy = spinsAsked_.empty() ? Mode::Idle : spinsAsked_.front();
    if (!spinsAsked_.empty()) spinsAsked_.pop_front();
    const bool isManual = askedBy == Mode::Manual && turntableType_ == Mode::Manual;

    if (exception.throw_(event)) {
        // Another spin's refusal leaves the manual spin's wait running: cancelling it would keep Return
        // disabled.
        if (isManual && !ring_->isSpinning()) {
            setMode(Mode::Idle);
        } else if (turntableType_ != Mode::Manual) {
            timerTable_.cancel();
        }
        return;
    }

    const int slot = event.value["item"]["id"].asInt();
    if (isManual && !ring_->isSpinning()) {
        timerTable_.cancel();
        ring_->spinTo(slot, [this] {
            endMove(WheelLog::Fanfare::FlashAndTip);
            setMode(Mode::Idle);
        });
    } else {
        ring_->jumpTo(slot);
        endMove(WheelLog::Fanfare::Flash);
    }
    setSpinsLeft(event.value["turntableRemainingTimes"].asInt());
}

void SceneTurntable::endMove(WheelLog::Fanfare fanfare) {
    act(protocol::C_TURNTABLE_REWARDS);
    log_->reload(fanfare);
}

void SceneTurntable::offerSpins() {
    if (!model.checkLackingGold(needGold_)) libUI.openWindow<SceneTurntableBuy>(this);
}

void SceneTurntable::buy(int times) {
    model.get(protocol::C_TURNTABLE_BUY, this, &SceneTurntable::Listener230, {{"times", times}});
}

void SceneTurntable::Listener230(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    setSpinsLeft(withFreeSpins(event.value["turntableRemainingTimes"]));
}

}  // namespace kingdoms
