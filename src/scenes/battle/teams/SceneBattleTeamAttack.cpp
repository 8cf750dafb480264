/*
 * Shows the player's team before an attack on an army and lets the captain hire, dismiss, disband
 * or attack, while other members can just leave. The screen starts without a team: loadTeam asks
 * for the list, and Listener422 rebuilds everything in `teamGroup_` from the reply. Updates reach
 * Listener420, which loads the list again unless they carry a battle report. The drawing and the
 * captain's checks read `team_`, so it has to be set before them. Hiring goes by way of a price
 * request and a confirmation.
 */
#include "scenes/battle/teams/SceneBattleTeamAttack.h"

#include "scenes/battle/campaign/SceneBattlefield.h"
#include "scenes/battle/teams/SceneBattleTeamInfo.h"

namespace kingdoms {
namespace {

constexpr Color kTitleColor{225, 198, 0};
constexpr std::size_t kSlots = 8;
constexpr Size kSlot{205, 35};
constexpr double kSlotMiddle = kSlot.height / 2;
constexpr double kButtonRow = 290;

}  // namespace

void SceneBattleTeamAttack::init(const data::Army& army, int maxMember) {
    army_ = &army;
    maxMember_ = maxMember;
    // The same handler also takes the reply to askForUpdate, so a push and a requested update have
    // the same effect.
    listen(protocol::S_BATTLE_UPDATA_LIST, &SceneBattleTeamAttack::Listener420);

    addFrame(_("battle_team_name") + army.name, {.color = kTitleColor});
    teamGroup_ = ui->addGroup();
    libComponent.returnButton({.parent = ui, .onRelease = [this] { SceneBattlefield::returnFrom(*this); }});
}

// The new screen has its frame and return button but no members yet, because init asks for no
// list. The pointer lets the caller start the loading.
SceneBattleTeamAttack* SceneBattleTeamAttack::enter(Screen& from, const data::Army& army, int maxMember) {
    auto* lobby = from.libScene.build<SceneBattleTeamAttack>(army, maxMember);
    from.libScene.changeInterface(&from, lobby);
    return lobby;
}

Value SceneBattleTeamAttack::ownTeam(const Value& reply) {
    const double myTeamId = reply["myTeamId"].asNumber();
    for (const Value& team : reply["teams"].items()) {
        // An id of 0 means that the player has no team, so it must not match a team entry. An id
        // that is not in the list gives an absent value too.
        if (myTeamId != 0 && team["id"].toNumber() == myTeamId) return team;
    }
    return {};
}

void SceneBattleTeamAttack::loadTeam() {
    model.get(protocol::C_BATTLE_GET_LIST, this, &SceneBattleTeamAttack::Listener422,
              {{"armyId", army_->army_id}});
}

void SceneBattleTeamAttack::askForUpdate() {
    model.get(protocol::C_BATTLE_UPDATA_LIST, this, &SceneBattleTeamAttack::Listener420);
}

void SceneBattleTeamAttack::Listener420(const ReplyEvent& event) {
    // An update without a report says only that something has changed, so the team is read afresh
    // and the listener stays for the next one.
    if (!event.value.has("report")) return loadTeam();
    stopListening(event);
    // A reload that is still on its way would find no team, and take the place of the playback.
    stopListening(events::reply(protocol::S_BATTLE_GET_LIST));
}

void SceneBattleTeamAttack::Listener422(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    // The frame and the return button are not in this group, so they survive each reload.
    teamGroup_->removeChildren();
    // Without a team there is nothing to show here, and the player moves on to the team screen of
    // the same army.
    if (event.value["myTeamId"].asNumber() == 0) return libScene.open<SceneBattleTeamInfo>(*army_);
    myTeamId_ = event.value["myTeamId"];
    team_ = ownTeam(event.value);
    // The reply names a team but doesn't list it. The group stays empty until another reload.
    if (team_.isAbsent()) return;

    addMembers();
    // The captain gets no exit button; his way of ending the membership is to disband the team.
    if (isCaptain(model.getUser()["id"])) return addCaptainControls();
    libUI.newButton({.parent = teamGroup_,
                     .x = kContentCenter.x,
                     .y = kButtonRow,
                     .width = 110,
                     .text = _("button_exit"),
                     .onRelease = [this] { act(protocol::C_BATTLE_QUIT_TEAM); }});
}

void SceneBattleTeamAttack::addMembers() {
    // The data is padded to eight entries, so a team of three still shows all slots, in two
    // columns of four. The renderer must therefore cope with entries that hold no member.
    libUI.newList({
        .parent = teamGroup_,
        .x = 32.5,
        .y = 58,
        .width = 420,
        .height = 200,
        .cellWidth = 210,
        .cellHeight = 40,
        .columns = 2,
        .gapY = 9,
        .data = padded(team_["members"].items(), kSlots),
        .renderer = [this](ListItem* slot, const Value& member) { membersRenderer(slot, member); },
    });
}

void SceneBattleTeamAttack::membersRenderer(ListItem* slot, const Value& member) {
    gameKit.well(slot, {{}, kSlot});
    const bool leads = isCaptain(member["userId"]);
    slot->addImage(leads ? "image/battlefield/captain.png" : "image/battlefield/slot.png",
                   {.x = 22, .y = kSlotMiddle});
    if (!leads) {
        slot->addText(std::to_string(slot->index()), {}, {.color = LibUI::darkGoldColor})
            ->place(Anchor::Center, 22, kSlotMiddle);
    }
    // A padded entry ends here, with its background and number but no name.
    if (!member.has("userLevel")) return;

    Text* name = slot->addText(member["userName"].asText() + " (Lv." + member["userLevel"].asText() + ")", {},
                               {.color = leads ? LibUI::goldColor : LibUI::brightYellowColor});
    name->place(Anchor::CenterLeft, 42, kSlotMiddle);
    name->shrinkToWidth(126);
    // The dismiss button shows only to the captain, never on his own slot, and only for members
    // whose `isNpc` is the text "0".
    if (leads || !isCaptain(model.getUser()["id"]) || member["isNpc"] != Value("0")) return;
    // The id is copied into the handler, since `member` is a reference that need not outlast this
    // call.
    libComponent.blueSmallButton({.parent = slot,
                                  .x = kSlot.width - 18,
                                  .y = kSlotMiddle,
                                  .width = 30,
                                  .height = 30,
                                  .text = "X",
                                  .onRelease = [this, userId = member["userId"]] {
                                      act(protocol::C_BATTLE_QUIT_TEAM, {{"userId", userId}});
                                  }});
}

void SceneBattleTeamAttack::addCaptainControls() {
    libComponent.iconLabel({.parent = teamGroup_,
                            .x = 14,
                            .y = kButtonRow - 10,
                            .frame = icon::kGold,
                            .bgImgPath = "image/dialog/resBg.png",
                            .text = model.getUser()["goldCoin"],
                            .offset = 2});
    // Hiring is off once the team is full. As each reload builds the button again, the state
    // follows the member count.
    libComponent
        .blueSmallButton({.parent = teamGroup_,
                          .x = 142,
                          .y = kButtonRow,
                          .width = 40,
                          .text = _("button_employ"),
                          .onRelease = [this] { askHirePrice(); }})
        ->setEnabled(team_["members"].size() < maxMember_);
    libUI.newButton(
        {.parent = teamGroup_, .x = 250, .y = kButtonRow, .text = _("button_attack"), .onRelease = [this] {
             attack();
         }});
    libUI.newButton({.parent = teamGroup_,
                     .x = 348,
                     .y = kButtonRow,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("button_disband"),
                     .onRelease = [this] { act(protocol::C_BATTLE_DISBAND_TEAM); }});
}

bool SceneBattleTeamAttack::isCaptain(const Value& userId) const {
    // The first test keeps a missing id from matching a missing captain, as with padded slots.
    return userId.toNumber() && userId.toNumber() == team_["captainId"].toNumber();
}

void SceneBattleTeamAttack::attack() {
    // Dividing by 2.0 keeps the half: with a maximum of 5 the limit is 2.5, so it takes 3 members,
    // where whole division would let 2 attack.
    if (team_["members"].size() >= maxMember_ / 2.0)
        return act(protocol::C_BATTLE_ATTACK_CROPS, {{"teamId", myTeamId_}});
    // With too few members the press leads to an offer to hire instead, and the flag gives that
    // offer its own wording.
    employTip_ = true;
    askHirePrice();
}

void SceneBattleTeamAttack::askHirePrice() {
    model.get(protocol::C_BATTLE_GET_EMPLOY_GOLD, this, &SceneBattleTeamAttack::Listener450);
}

void SceneBattleTeamAttack::Listener450(const ReplyEvent& event) {
    stopListening(event);
    // A refused price says nothing: its codes would read as the hire confirm's own text.
    if (event.value["ret"].asNumber() != 0) return;
    const Value price = event.value["needGold"];
    // The hire request goes out from the confirm's handler, so nothing is bought by asking for the
    // price. Agreeing hires but does not launch the attack, even when the attack button led here.
    libComponent.confirmGold(this, _(employTip_ ? "employ_text" : "exception_450005", {{"needGold", price}}),
                             price.asLong(), [this] {
                                 act(protocol::C_BATTLE_EMPLOY, {{"armyId", army_->army_id}});
                             });
}

}  // namespace kingdoms
