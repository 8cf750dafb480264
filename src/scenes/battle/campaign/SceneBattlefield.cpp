/*
 * Draws one campaign's map with its armies, and the bar that leads to the neighbouring campaigns.
 * `request` asks for a campaign, and its reply redraws map, bar and refresh line within the groups
 * that `init` made, so changing campaign stays on the same screen. A tap on an army opens the
 * screen for a lone army or for a team, and the tapped map point goes along with the campaign's
 * id. Tutorial and newbie guides are checked after each accepted reply.
 */
#include "scenes/battle/campaign/SceneBattlefield.h"

#include <fmt/core.h>

#include "runtime/Tutorial.h"
#include "scenes/battle/campaign/SceneBattleIndex.h"
#include "scenes/battle/campaign/SceneBattleInfo.h"
#include "scenes/battle/campaign/armyMarkers.h"
#include "scenes/battle/teams/SceneBattleTeamInfo.h"

namespace kingdoms {
namespace {

constexpr Size kMap{1440, 320};

// In screen coordinates. Children of the bar's group that are meant for a fixed place on the
// screen subtract it.
constexpr Point kBarOrigin{5, 301};
constexpr double kCurrentX = 206;
constexpr double kFirstPreviousX = 148;
constexpr double kFirstNextX = 264;
// Neighbours run outwards from the current portrait at 206: earlier campaigns at 148, 95, 42 and
// later ones at 264, 317, 370.
constexpr double kPortraitPitch = 53;
constexpr double kPortraitFrame = 43;
constexpr double kPortrait = 96;

constexpr int kLastTutorialStep = 70;
constexpr int kFarewellSequence = 40;
// Pairs of a tutorial step and the guide sequence shown at it.
constexpr std::pair<int, int> kSequenceByStep[] = {{18, 11}, {26, 13}, {35, 19},
                                                   {40, 20}, {55, 34}, {61, 35}};
constexpr std::pair<std::string_view, int> kSequenceByMarker[] = {{data::marker::kJbzb, 47},
                                                                  {data::marker::kZjbu1, 48},
                                                                  {data::marker::kJbzj, 50},
                                                                  {data::marker::kScz, 54},
                                                                  {data::marker::kJbdz, 55}};

}  // namespace

void SceneBattlefield::init(const BattlefieldOptions& options) {
    client.initMusic(Music::Battle);
    showName_ = options.showName;
    playAnimation_ = options.playAnimation;

    // The order of these three sets the depth: the map lowest, then the side bars, then the bottom
    // bar. The map's group stays, and only its children are replaced.
    currentCampaignUI_ = ui->addGroup();
    addSideBars();
    barGroup_ = ui->addGroup(kBarOrigin.x, kBarOrigin.y);
    // Before the reply: a refused campaign would leave the player on a map with no way out.
    redrawBar({});
    // A player without a last campaign starts at 1. An id given in the options is used as it is.
    request(options.campaignId.value_or(std::max(1, model.getUserExtend()["lastCampaign"].asInt())));
}

void SceneBattlefield::returnFrom(Screen& from) {
    // Built without options, so the map opens with neither the announcement nor the celebration.
    from.libScene.changeInterface(&from, from.libScene.build<SceneBattlefield>(),
                                  {.location = {.targetView = data::SCENE_BATTLEFIELD}});
}

void SceneBattlefield::request(int campaignId) {
    campaignId_ = campaignId;
    model.get(protocol::C_CAMPAIPN, this, &SceneBattlefield::Listener502, {{"campaignId", campaignId}});
}

void SceneBattlefield::Listener502(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    const Value& reply = event.value;
    const data::Campaign* campaign = tables.campaignIndexTable.find(reply["campaignId"]);
    // Moves only once the reply is accepted. After a refusal the old map stays on show and
    // `campaignId_` already names the refused one, so the two differ.
    shownId_ = campaignId_;
    // Kept in the model because the refresh line below and the army's own screen both read it.
    model.armyRefreshTime = Utils::hourAndMinute(reply["nextRefresh"].asLong());
    redrawCampaign(campaign, reply["armys"]);
    redrawBar(reply);
    // Has to follow `redrawBar`, which empties the group that this line is added to.
    addRefreshLine();
    // Without this, each change of campaign would stack another copy on top.
    removeNode(topGroup);
    topGroup = libComponent.topFunction(this);

    if (showName_ && campaign) {
        libUI.popUpTip(campaign->name + "\n" + _("battle_done_percent") + reply["percent"].asText("0") + "%");
    }
    showGuides();
}

void SceneBattlefield::redrawCampaign(const data::Campaign* campaign, const Value& armies) {
    // Clears even for an unknown campaign, which thus leaves an empty map rather than the previous
    // one.
    currentCampaignUI_->removeChildren();
    if (!campaign) return;

    Group* map = currentCampaignUI_->addGroup();
    map->addImage(battlefieldPicture(*campaign),
                  {.point = Anchor::TopLeft, .width = kMap.width, .height = kMap.height});
    sc = libUI.scrollableContainer(map);
    // The saved point belongs to one map, so it counts only if it was saved for the campaign just
    // requested.
    if (targetX && targetY && viewIndex == campaignId_) sc->centerPosition(*targetX, *targetY);

    for (const Value& entry : armies.items()) {
        data::Army* army = tables.battleArmyTable.find(entry["armyId"]);
        if (!army) continue;
        // Written to the table's own row, so it must precede `addArmy`: the marker, the
        // celebration and the tap handler all read it from there.
        army->status = entry["status"].toInt();
        addArmy(map, *army);
    }
}

void SceneBattlefield::addArmy(Group* map, const data::Army& army) {
    const Point center(army.markerX(), army.markerY());
    // Captures the row's address, which must therefore stay valid for as long as the marker can be
    // tapped.
    addArmyMarker(libComponent, map, center, army, [this, row = &army](const TouchEvent& event) {
        row->isTeam() ? toBattleTeamInfo(*row, event) : toBattleInfo(*row, event);
    });
    // Teams are left out even when conquered. The effect plays its 4 * 3 = 12 frames once and then
    // removes itself.
    if (playAnimation_ && !army.isTeam() && army.status == armyStatus::kConquered) {
        libUI.spritePlay({.parent = map,
                          .x = army.markerX(),
                          .y = army.y(),
                          .imgPath = "image/city/upgradeEffect.png",
                          .columns = 4,
                          .rows = 3,
                          .loop = 1,
                          .remove = true});
    }
}

void SceneBattlefield::redrawBar(const Value& reply) {
    barGroup_->removeChildren();
    // The offsets undo the group's origin, which puts the picture at the screen's left and bottom
    // edges. It swallows touches so that they do not reach the map beneath.
    barGroup_
        ->addImage("image/battlefield/battleBottomBar.png",
                   {.x = -kBarOrigin.x, .y = kContentHeight - kBarOrigin.y, .point = Anchor::BottomLeft})
        ->swallowTouches();

    bool hasNeighbours = false;
    double x = kFirstPreviousX;
    for (const Value& campaignId : reply["previous"].items()) {
        // `|=` makes the call every time; `||` would stop drawing portraits after the first
        // success. The position advances even for an unknown campaign, which leaves a gap.
        hasNeighbours |= addNeighbour(campaignId, x);
        x -= kPortraitPitch;
    }
    x = kFirstNextX;
    for (const Value& entry : reply["next"].items()) {
        // A neighbour without a truthy status gets no portrait but keeps its place, so those after
        // it do not move up.
        if (entry["status"].isTruthy()) hasNeighbours |= addNeighbour(entry["campaignId"], x);
        x += kPortraitPitch;
    }
    const data::Campaign* current = tables.campaignIndexTable.find(reply["campaignId"]);
    // With no neighbour drawn there is nothing to choose between, so the current campaign is not
    // drawn either. This is also the case for the empty reply that `init` passes.
    if (current && hasNeighbours) addPortrait(*current, {kCurrentX, -8}, /*isCurrent=*/true);

    libComponent.battlefieldButton(
        1, {.parent = barGroup_, .x = 432, .y = 0, .onRelease = [this] { toReturn(); }});
    libComponent.battlefieldButton(2, {.parent = barGroup_, .x = 35, .y = 0, .onRelease = [this] {
                                           libScene.open<SceneBattleIndex>();
                                       }});
}

bool SceneBattlefield::addNeighbour(const Value& campaignId, double x) {
    const data::Campaign* campaign = tables.campaignIndexTable.find(campaignId);
    if (!campaign) return false;
    addPortrait(*campaign, {x, -3}, /*isCurrent=*/false)->onTap([this, campaign](const TouchEvent&) {
        libUI.playClick();
        // Stays set from here on, so later replies on this screen are announced too.
        showName_ = true;
        request(campaign->campaignId);
        return true;
    });
    return true;
}

Group* SceneBattlefield::addPortrait(const data::Campaign& campaign, Point center, bool isCurrent) {
    // The current campaign stands out with a frame of 51.6 around a portrait of 48, against 43
    // around 38.4 for a neighbour.
    const double frame = kPortraitFrame * (isCurrent ? 1.2 : 1);
    Group* portrait = barGroup_->addGroup(center.x, center.y);
    portrait->setName(fmt::format("campaign{}", campaign.campaignId));
    portrait->addImage("image/hero/heros/heroBg.png", {.width = frame, .height = frame});
    gameKit.heroPortrait(
        campaign.avator,
        {.parent = portrait, .point = Anchor::Center, .size = kPortrait * (isCurrent ? 0.5 : 0.4)});
    return portrait;
}

void SceneBattlefield::addRefreshLine() {
    // Under the mobility badge, clear of the tutorial's Skip button and of the armies that it frames.
    constexpr Point kLine{4, 56};
    // Comes to (-1, -245) within the group. Being a child of the bar, the line is cleared along
    // with it at the next redraw.
    Group* line = barGroup_->addGroup(kLine.x - kBarOrigin.x, kLine.y - kBarOrigin.y);
    libUI.getIconSprite({.parent = line, .point = Anchor::TopLeft, .frame = icon::kRefresh});
    line->addText(_("battle_elite_refresh") + model.armyRefreshTime, {22, 1}, {.size = 12, .shadow = kBlack});
}

void SceneBattlefield::showGuides() {
    for (const auto& [step, sequence] : kSequenceByStep) {
        if (model.tutorialStep() == step) showGuide(sequence);
    }
    if (model.tutorialStep() == kLastTutorialStep)
        showGuide(kFarewellSequence, [this] { client.state<Tutorial>().endTutorial(); });

    for (const auto& [marker, sequence] : kSequenceByMarker) {
        if (model.newbie != marker) continue;
        showGuide(sequence);
        // Cleared so that the next reply, such as after a change of campaign, does not show the
        // guide again.
        model.newbie.clear();
    }
}

void SceneBattlefield::toBattleInfo(const data::Army& army, const TouchEvent& event) {
    changeSavingView(libScene.build<SceneBattleInfo>(army, army.status), event);
}

void SceneBattlefield::toBattleTeamInfo(const data::Army& army, const TouchEvent& event) {
    changeSavingView(libScene.build<SceneBattleTeamInfo>(army), event);
}

void SceneBattlefield::changeSavingView(SceneBase* next, const TouchEvent& event) {
    // Converts the touch to map coordinates, so the point holds however far the map was scrolled.
    const Point point = sc ? sc->toMap(event.point) : Point();
    // Uses the campaign on show, not the one last asked for, because the point was taken on its
    // map.
    const Location view{
        .sourceView = data::SCENE_BATTLEFIELD, .sourceX = point.x, .sourceY = point.y, .viewIndex = shownId_};
    libScene.changeInterface(this, next, {.location = view});
}

void SceneBattlefield::toReturn() {
    // `init` switched to the battle music, so it has to be changed back before leaving.
    client.initMusic();
    returnToCity();
}

}  // namespace kingdoms
