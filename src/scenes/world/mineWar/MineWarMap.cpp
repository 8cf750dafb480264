/*
 * Puts the cells, the hero and his controls on the board and runs his walk, which the cells follow
 * through the bus. A move passes through moveTo(), then arrive(), then walkCD() if there is time
 * left to rest; the cells are told at the start, on arrival and when the rest is over. During a
 * walk currentMine_ is still the cell left behind, while destination_ is the one ahead. The label
 * of the walk countdown exists only for a rest, whereas the dig countdown is one lasting label
 * whose visibility says whether it runs.
 */
#include "scenes/world/mineWar/MineWarMap.h"

#include <cmath>

#include "scenes/world/mineWar/countdownChip.h"
#include "ui/windows/WindowSingleLineTip.h"

namespace kingdoms {
namespace {

using namespace mineWar;

// The view pans for as long as the hero walks. arrive() takes one second off the rest for this, so
// the two belong together.
constexpr Millis kWalkTime = 1000;
constexpr Millis kOccupancyTime = 20'000;
constexpr Point kDigGroupOffset{0, -30};
constexpr Point kTipOffset{0, -20};
constexpr Point kOccupancyOffset{-15, -30};
// Within the dig group. The countdowns share the one row that is clear of the hero and of the cells' buttons.
constexpr Point kDigButton{-35, 18};
constexpr Point kDigCountdown{-37, 46};
constexpr Point kWalkCountdown{37, 46};

/// The rows of the hero's sheet.
constexpr std::array kFacings{"se", "nw", "sw", "ne", "n", "s"};
constexpr int kFramesPerFacing = 5;
constexpr Millis kStrideTime = 600;

// Follows the projection: one step up in coordX alone goes right and down, hence "se", and one
// step up in both coordinates goes straight down, hence "s". From (3,3), the cell (2,3) gives "nw"
// and (2,4) gives "n". A cell compared with itself gives "sw".
std::string_view facingOf(const data::MineCell& from, const data::MineCell& to) {
    if (to.coordX < from.coordX) return to.coordY == from.coordY ? "nw" : "n";
    if (to.coordX > from.coordX) return to.coordY > from.coordY ? "s" : "se";
    return to.coordY < from.coordY ? "ne" : "sw";
}

}  // namespace

MineWarMap::MineWarMap(Stage& onStage, Client& of, const MineWarState& state, MapViewport& view,
                       const std::vector<data::MineCell*>& cells, const data::MineCell& home, Actions actions)
    : Panel(onStage, of),
      state_(state),
      view_(view),
      home_(home),
      countryId_(home.countryId),
      actions_(std::move(actions)),
      currentMine_(&home),
      destination_(&home) {
    for (data::MineCell* mine : cells) drawMine(*mine);
    addDigGroup();
    addHero();
    startDigCountdown(state.digCoolTime.remaining(utils.getCurrTime()));
    // Comes last because it needs the hero, the dig group and its countdown. It also calls
    // onArrive while the map is still being constructed.
    moveTo(home, state.moveCoolTime.remaining(utils.getCurrTime()), /*instant=*/true);
}

void MineWarMap::drawMine(data::MineCell& mine) {
    add<MineWarCell>(client, *this, mine)->setPosition(kProjection.mapToScreen(mine));
}

void MineWarMap::addDigGroup() {
    digGroup_ = addGroup();
    digGroup_->addImage("image/mineWars/circle.png", {.y = 28});
    digButton_ = libUI.newImageButton({.parent = digGroup_,
                                       .x = kDigButton.x,
                                       .y = kDigButton.y,
                                       .imgPath = "image/mineWars/Button_dig.png",
                                       .disabledFrame = 3,
                                       .name = "digButton",
                                       .onRelease = actions_.onDig});
    libUI.newImageButton({.parent = digGroup_,
                          .x = -kDigButton.x,
                          .y = kDigButton.y,
                          .imgPath = "image/mineWars/Button_around.png",
                          .name = "aroundButton",
                          .onRelease = actions_.onLookAround});
    const auto onComplete = [this] {
        // Must come before enableDigging(), which takes a visible countdown for a running one.
        digCDTimer_->setVisible(false);
        enableDigging();
        popTip(_("mineWar_tip_digCD_complete"), LibUI::greenColor);
    };
    digCDTimer_ = addCountdownChip(libComponent, "dig",
                                   {.parent = digGroup_,
                                    .x = kDigCountdown.x,
                                    .y = kDigCountdown.y,
                                    .fontSize = 14,
                                    .textColor = LibUI::blueColor,
                                    .completeHandler = onComplete});
}

void MineWarMap::addHero() {
    hero_ = addSprite(
        libUI.createSpriteSet("image/mineWars/Clip_soldier.png", kFramesPerFacing, kFacings.size()));
    hero_->setName("hero");
    // Frames count from 1 through the whole sheet: "se" has 1 to 5, "nw" 6 to 10, and so on up to
    // "s" with 26 to 30.
    int start = 1;
    for (const char* facing : kFacings) {
        hero_->addSequence(facing, {.start = start, .count = kFramesPerFacing, .time = kStrideTime});
        start += kFramesPerFacing;
    }
    hero_->prepare("se");
}

// In the middle of a walk, the cell named is the one that the hero has left.
void MineWarMap::tellCells(std::string_view event) {
    bus_.dispatch(event, {{"mine", currentMine_->id}});
}

void MineWarMap::face(const data::MineCell& target) {
    hero_->prepare(facingOf(*currentMine_, target));
    hero_->play();
}

void MineWarMap::moveTo(const data::MineCell& mine, Seconds seconds, bool instant) {
    const Point from = kProjection.mapToScreen(*currentMine_);
    const Point to = kProjection.mapToScreen(mine);
    // Otherwise the end of an earlier walk would call arrive() with its own seconds, though
    // destination_ already names the new cell.
    walk_.cancel();
    destination_ = &mine;
    digGroup_->setPosition(to + kDigGroupOffset);
    // Judges by destination_, so it has to follow that assignment: walking to a home turns digging
    // off before the hero gets there.
    enableDigging();
    tellCells(EVENT_HEROSTART);

    if (instant) {
        hero_->setPosition(to);
        view_.centerPosition(to.x, to.y);
        return arrive(seconds);
    }
    // Brings the view back to the hero's cell first, so that the pan starts with him wherever the
    // player had scrolled.
    view_.centerPosition(from.x, from.y);
    view_.centerPosition(to.x, to.y, /*animate=*/true, kWalkTime);
    walk_ = hero_->tween(
        {.time = kWalkTime, .x = to.x, .y = to.y, .onComplete = [this, seconds] { arrive(seconds); }});
}

void MineWarMap::arrive(Seconds seconds) {
    // Comes before both calls below, since the cells compare themselves with the cell that the
    // event names.
    currentMine_ = destination_;
    actions_.onArrive(*currentMine_);
    tellCells(EVENT_HEROARRIVE);
    // The walk itself has taken one of the seconds.
    if (seconds > 1) walkCD(seconds - 1);
    // With 1 second or less and no older rest still running, the cells are released at once. This
    // has to follow the arrival event, which disables their buttons.
    if (!isResting()) tellCells(EVENT_COOL_DOWN_COMPLETE);
}

void MineWarMap::walkCD(Seconds seconds) {
    hero_->pause();
    // Of two rests that overlap, the one that ends later is shown.
    if (walkCDTimer_ && walkCDTimer_->timestamp >= seconds) return;
    removeNode(walkCDTimer_);
    const auto onComplete = [this] {
        // Cleared before the cells are told, so that isResting() already answers false while they
        // react.
        walkCDTimer_ = nullptr;
        tellCells(EVENT_COOL_DOWN_COMPLETE);
        popTip(_("mineWar_tip_walkCD_complete"));
    };
    walkCDTimer_ = addCountdownChip(libComponent, "walk",
                                    {.parent = digGroup_,
                                     .x = kWalkCountdown.x,
                                     .y = kWalkCountdown.y,
                                     .timestamp = seconds,
                                     .fontSize = 14,
                                     .textColor = LibUI::redColor,
                                     .hidden = true,
                                     .completeHandler = onComplete});
}

void MineWarMap::enableDigging() {
    digButton_->setEnabled(destination_->isHome == 0 && !digCDTimer_->isVisible());
}

void MineWarMap::startDigCountdown(Seconds seconds) {
    // Without seconds to count there is nothing to wait for, or the dig would stay off for the whole visit.
    digCDTimer_->setVisible(seconds > 0);
    digCDTimer_->reset(seconds);
    enableDigging();
}

// Changes the time left on a running countdown and never starts one; a negative time becomes 0.
void MineWarMap::setDigCountdown(Seconds seconds) {
    if (digCDTimer_->isVisible()) digCDTimer_->timestamp = std::max<Seconds>(0, seconds);
}

// With 40 seconds left, 15 more make 55.
void MineWarMap::prolongDigCountdown(Seconds seconds) {
    setDigCountdown(digCDTimer_->timestamp + seconds);
}

void MineWarMap::popTip(const std::string& message, Color color, const data::MineCell* over) {
    const Point anchor = over ? kProjection.mapToScreen(*over) : hero_->position();
    libUI.openWindow<WindowSingleLineTip>(SingleLineTipOptions{
        .parent = this, .offset = anchor + kTipOffset, .message = message, .textColor = color});
}

void MineWarMap::showOccupancy(const data::MineCell& mine, const Value& players) {
    // With 3 players in a cell that is full at 10, the label reads "3/10". It is centred on its
    // place, so longer numbers spread evenly to both sides.
    const Point place = kProjection.mapToScreen(mine) + kOccupancyOffset;
    Text* label = addText(players.asText("0") + "/" + state_.capacity(mine).asText("0"), {},
                          {.font = Font::Bold, .shadow = kBlack});
    label->place(Anchor::Center, place.x, place.y);
    label->setName("occupancy");
    label->after(kOccupancyTime, [label] { label->removeSelf(); });
}

}  // namespace kingdoms
