/*
 * Draws a war's waiting room and keeps it up to date for the rooms derived from it. They call
 * addScenery first, because it makes the groups that the troop icons go into, and showRoom once
 * the room's data has arrived. Later pushes reach refresh, which redraws the count of one side and
 * adds its new icons. A press in the cheer panel goes to the derived room's `cheer`, whose reply
 * comes back through showCheer. When the war starts, playBattle replaces the room with the
 * playback and passes on what is to follow.
 */
#include "scenes/battle/rooms/WarRoom.h"

#include <span>

#include "base/numbers.h"
#include "ui/palePlate.h"

namespace kingdoms {
namespace {

// There are 12 points for attackers and 15 for defenders, fewer than the 50 members that the count
// names as the most.
constexpr Point attackerTroopPositions[] = {{25, 195},  {50, 215},  {75, 235}, {100, 255},
                                            {125, 275}, {5, 230},   {30, 250}, {55, 270},
                                            {80, 290},  {105, 310}, {5, 290},  {30, 310}};
constexpr Point defenderTroopPositions[] = {{310, 25},  {340, 45}, {370, 65}, {400, 85}, {430, 105},
                                            {460, 125}, {350, 10}, {380, 30}, {410, 50}, {440, 70},
                                            {470, 90},  {415, 10}, {445, 30}, {475, 50}, {480, 10}};

constexpr int kMostMembers = 50;

constexpr Rect kBoard{6, 6, 264, 122};
constexpr double kCaptionColumn = 20;
constexpr double kNameColumn = 78;
constexpr double kNameWidth = 110;
constexpr double kDefenderRow = 56;
constexpr double kAttackerRow = 79;
constexpr double kCountdownRow = 105;

}  // namespace

void WarRoom::addScenery() {
    ui->addImage("image/scene/pvpBg.jpg", {.x = kContentCenter.x, .y = kContentCenter.y});
    // The groups are made between the two pictures so that icons added later, on any refresh, keep
    // that place among the children.
    for (Side& side : sides_) side.formation = ui->addGroup();
    ui->addImage("image/battlefield/mineBottomBg.png",
                 {.x = kContentWidth, .y = kContentHeight, .point = Anchor::BottomRight});
    addSideBars();
    libComponent.battlefieldButton(
        1, {.parent = ui, .onRelease = [this] { returnToCity(/*restoreView=*/true); }});
}

void WarRoom::showRoom(const Value& info, const Value& member, const Kind& kind) {
    const double middle = kBoard.x + kBoard.width / 2;
    ui->addImage("image/battlefield/roomBoard.png", {.x = kBoard.x, .y = kBoard.y, .point = Anchor::TopLeft});
    ui->addText(_("battle_mine_title"), {}, {.size = 16, .font = Font::Bold, .color = LibUI::goldColor})
        ->place(Anchor::Center, middle, 24);
    ui->addImage("image/dialog/line-yellow.png", {.x = middle, .y = 40});
    addSideRow(CAMP_DEFENDER, info["defenderName"]);
    addSideRow(CAMP_ATTACKER, info["attackerName"]);
    addCountdown(kind.countdownKey, info["startTime"].asLong());

    cheerPanel_ =
        ui->add<CheerPanel>(client, CheerOptions{.caption = _(kind.cheerKey),
                                                 .member = member,
                                                 .inspireExploit = info["inspireExploit"],
                                                 .cooldown = kind.cooldown,
                                                 .onCheer = [this](bool useGold) { cheer(useGold); }});
    cheerPanel_->updateBuffList(info["curBuff"]);
    // The side rows must exist by now, as they create the labels for the counts that showMembers
    // writes.
    showMembers(info["attackers"], CAMP_ATTACKER, kind.countKey);
    showMembers(info["defenders"], CAMP_DEFENDER, kind.countKey);
}

void WarRoom::addSideRow(Camp camp, const Value& name) {
    const bool attacks = camp == CAMP_ATTACKER;
    const double y = attacks ? kAttackerRow : kDefenderRow;
    ui->addText(_(attacks ? "battle_attacker" : "battle_defender"), {}, {.color = LibUI::brightYellowColor})
        ->place(Anchor::CenterLeft, kCaptionColumn, y);
    Text* title = ui->addText(name.asText(), {},
                              {.font = Font::Bold, .color = attacks ? LibUI::redColor : LibUI::greenColor});
    title->place(Anchor::CenterLeft, kNameColumn, y);
    title->shrinkToWidth(kNameWidth);
    if (attacks) addPalePlate(*title);
    // The bounds end at 270 - 14 = 256, so the right-aligned count keeps 14 clear of the board's
    // right edge.
    sides_[camp].count = libUI.newLabel({.parent = ui,
                                         .y = y - 9,
                                         .size = 13,
                                         .textColor = kWhite,
                                         .align = Align::Right,
                                         .bounds = {0, 0, kBoard.right() - 14, 20},
                                         .name = attacks ? "attackerCount" : "defenderCount"});
}

void WarRoom::addCountdown(std::string_view captionKey, Seconds startTime) {
    Text* caption = ui->addText(_(captionKey), {}, {.color = LibUI::brightYellowColor});
    caption->place(Anchor::CenterLeft, kCaptionColumn, kCountdownRow);
    // The timer wants the time left, not the moment of the start. A start at 1000 seen at 940
    // gives 60, and one already past gives 0. The factor 1.0 makes the subtraction a
    // floating-point one, and saturate brings the result back to Seconds.
    const Seconds now = utils.getCurrTime();
    libComponent.timerLabel({.parent = ui,
                             .x = caption->boundsInParent().right() + 8,
                             .y = kCountdownRow - 11,
                             .timestamp = startTime > now ? saturate<Seconds>(1.0 * startTime - now) : 0,
                             .hidden = true,
                             .name = "startCountdown"});
}

Value WarRoom::findPlayer(const Value& members) const {
    // A user id that yields no number matches nobody, so the result is then absent.
    const auto userId = model.getUser()["id"].toNumber();
    for (const Value& member : members.items()) {
        if (userId && member["id"].toNumber() == userId) return member;
    }
    return {};
}

void WarRoom::showMembers(const Value& members, Camp camp, std::string_view countKey) {
    // The label is missing until showRoom has run. A refresh that comes earlier skips the count
    // but still draws its icons, since the formation groups date from addScenery.
    if (Label* count = sides_[camp].count)
        count->setText(_(countKey, {{"min", members.size()}, {"max", kMostMembers}}));
    initFormation(members, camp);
}

void WarRoom::initFormation(const Value& members, Camp camp) {
    using Points = std::span<const Point>;
    const Points points =
        camp == CAMP_ATTACKER ? Points(attackerTroopPositions) : Points(defenderTroopPositions);
    // Icons of an earlier, longer list stay where they are; only the points beyond them are new.
    Side& side = sides_[camp];
    // With 3 icons drawn and 5 members, the loop adds the points at index 3 and 4. A list of 20
    // attackers stops at the 12 points there are, and a shorter list adds nothing.
    const std::size_t reached = std::min<std::size_t>(points.size(), members.size());
    for (; side.drawn < reached; ++side.drawn) {
        const Point point = points[side.drawn];
        libUI.getIconSprite({.parent = side.formation,
                             .x = point.x,
                             .y = point.y,
                             .imgPath = "image/soldier/pvp_static_troop.png",
                             .columns = 1,
                             .rows = 2,
                             .frame = camp == CAMP_ATTACKER ? 1 : 2,
                             .name = camp == CAMP_ATTACKER ? "attacker" : "defender"});
    }
}

void WarRoom::showCheer(const ReplyEvent& event) {
    stopListening(event);
    // The reply may find no panel, as the pointer to it is weak and stays empty until showRoom.
    if (!exception.throw_(event) && cheerPanel_) cheerPanel_->showOutcome(event.value);
}

void WarRoom::refresh(const ReplyEvent& event) {
    // The listener is kept, unlike in showCheer, because a team can change again and again while
    // the players wait.
    if (exception.throw_(event)) return;
    // A push carries the members of one side; anything but a 1 here means the defenders.
    const Camp camp = event.value["isAttacker"].toNumber() == 1.0 ? CAMP_ATTACKER : CAMP_DEFENDER;
    showMembers(event.value["teamUsers"], camp, "battle_area_troop_num");
}

void WarRoom::playBattle(const Value& push, std::function<SceneBase*(Navigator&)> next) {
    // The room is gone by then, so the action holds on to the client alone.
    const auto goOn = [&game = client, next = std::move(next)] {
        game.initMusic();
        // The interface to replace is asked for when the playback ends, since by then it is no
        // longer this room.
        game.libScene.changeInterface(game.libScene.newInterface(), next(game.navigator));
    };
    libScene.changeInterface(this, navigator.sceneBattlePVP(push["report"].asText(), goOn));
}

}  // namespace kingdoms
