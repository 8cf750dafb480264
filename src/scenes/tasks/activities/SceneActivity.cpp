/*
 * Builds the hub of events and fills in its war plates from a single reply. init lays out the
 * entries and three plates, then asks for the activity data; Listener922 turns the server's times
 * into offsets, starts the countdowns and notes when the area and farm war rooms open. A tap on
 * either of those plates is judged by isOpen from the noted offset, whereas the mine war asks the
 * server at each tap.
 */
#include "scenes/tasks/activities/SceneActivity.h"

#include "base/numbers.h"
#include "scenes/tasks/activities/ScenePlayerPrestige.h"
#include "scenes/tasks/activities/SceneTurntable.h"

namespace kingdoms {
namespace {

constexpr Point kFirstEntry{104, 69};
constexpr double kEntryPitch = 54;
constexpr Point kFirstWar{319, 78};
constexpr double kWarPitch = 72;
/// Within a war's plate, whose middle is (0, 0).
constexpr double kWarText = -58;

// The values double as frame numbers in the title image, where captionWar uses them to pick the
// picture.
enum War { kMineWar = 1, kAreaWar, kFarmWar };

constexpr int kWheelLevel = 10;
constexpr int kMineWarLevel = 21;

}  // namespace

void SceneActivity::init() {
    addFrame(_("activity_title"));
    // Below level 10 the caption is empty, so addEntry leaves the plate bare and drops its action.
    const bool hasWheel = model.getUser()["level"].asInt() >= kWheelLevel;
    addEntry(0, "news_and_notice", 1, [this] { libComponent.popweb(_("sys_news_url")); });
    addEntry(1, hasWheel ? "turntable_name" : "", 2, [this] { libScene.open<SceneTurntable>(); });
    addEntry(2, "player_Prestige", 3, [this] { libScene.open<ScenePlayerPrestige>(); });
    addEntry(3, "", 0, {});

    // This war's title is known in advance, so its plate is captioned at once with a countdown of
    // 0, which Listener922 starts later through the kept pointer. Captioning this group again
    // would remove that label and leave the pointer stale.
    mineStartTime_ =
        captionWar(addWarPlate(0, "mineWar", [this] { askMineWar(); }), kMineWar, _("common_mineWar"), 0);
    // The plate stays without a caption until the reply names a team. Until then areaStartTime_ is
    // empty and a tap does nothing.
    areaWarGroup_ = addWarPlate(1, "areaWar", [this] {
        if (isOpen(areaStartTime_, "areaWar_not_start"))
            libScene.changeInterface(this, navigator.sceneBattlePVPArea());
    });
    allianceWarGroup_ = addWarPlate(2, "farmWar", [this] {
        if (isOpen(allianceWarStartTime_, "alliance_mineWar_not_start"))
            libScene.changeInterface(this, navigator.sceneBattlePVPMine());
    });

    libComponent.returnButton({.parent = ui, .onRelease = [this] { returnToCity(); }});
    // Sent last, because the listener writes to the plates and the countdown made above.
    model.get(protocol::C_GET_ACTIVITY, this, &SceneActivity::Listener922);
}

void SceneActivity::addEntry(int row, std::string_view captionKey, int iconFrame, Action open) {
    Group* button = libUI.newSimpleButton({.parent = ui,
                                           .x = kFirstEntry.x,
                                           .y = kFirstEntry.y + row * kEntryPitch,
                                           .default_ = "image/activity/activityBg.png",
                                           .onRelease = captionKey.empty() ? Action() : std::move(open)});
    if (captionKey.empty()) return;
    libUI.getIconSprite({.parent = button,
                         .x = -50,
                         .imgPath = "image/activity/acitivityIcon.png",
                         .columns = 3,
                         .rows = 1,
                         .frame = iconFrame});
    button
        ->addText(_(captionKey), {},
                  {.size = 13,
                   .font = Font::Bold,
                   .color = LibUI::brightYellowColor,
                   .shadow = kBlack,
                   .width = 98})
        ->place(Anchor::CenterLeft, -26, 0);
}

Group* SceneActivity::addWarPlate(int row, const std::string& name, Action open) {
    return libUI
        .newSimpleButton({.parent = ui,
                          .x = kFirstWar.x,
                          .y = kFirstWar.y + row * kWarPitch,
                          .default_ = "image/activity/warBg.png",
                          .name = name,
                          .onRelease = std::move(open)})
        ->addGroup();
}

TimerLabel* SceneActivity::captionWar(Group* group, int kind, const std::string& text, Seconds seconds,
                                      Action onComplete) {
    // Emptying the group first lets a plate be captioned anew without drawing over the old caption
    // and timer.
    group->removeChildren();
    libUI.getIconSprite({.parent = group,
                         .x = -96,
                         .imgPath = "image/activity/warTitle.png",
                         .columns = 3,
                         .rows = 1,
                         .frame = kind});
    Text* caption = group->addText(text, {kWarText, -23},
                                   {.font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    caption->shrinkToWidth(182);
    return libComponent.timerLabel({.parent = group,
                                    .x = kWarText - 3,
                                    .y = 2,
                                    .timestamp = seconds,
                                    .fontSize = 15,
                                    .textColor = LibUI::blueColor,
                                    .hideImg = true,
                                    .completeHandler = std::move(onComplete)});
}

void SceneActivity::Listener922(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    // Every offset is taken from this reply once, and stays as it is while the hub is open.
    const double serverTime = event.value["serverTime"].asNumber();
    // Counts from the server's clock, so the device's own does not matter: a start at 1000 with a
    // server time of 940 gives 60 seconds to go, and one at 900 gives -40, already past. saturate
    // keeps the difference within the range of Seconds.
    const auto offset = [serverTime](const Value& time) {
        return saturate<Seconds>(time.asNumber() - serverTime);
    };
    mineStartTime_->start(offset(event.value["silverWarStartTime"]));
    // Only the first area team is shown. teamTime says when the room opens, battleTime feeds the
    // countdown; without a team the plate stays bare and closed.
    if (const Value team = event.value["areaTeam"].at(0); team.isObject()) {
        areaStartTime_ = offset(team["teamTime"]);
        captionWar(areaWarGroup_, kAreaWar,
                   team["attackCityName"].asText() + "   VS   " + team["defendCityName"].asText(),
                   offset(team["battleTime"]));
    }
    if (const Value team = event.value["farmTeam"]; team.isObject()) {
        allianceWarStartTime_ = offset(team["teamTime"]);
        showFarmWar(team, offset(team["battleTime"]));
    }
}

// allianceWarStartTime_ must hold a value on entry, as it is dereferenced here; Listener922 sets
// it just before the call.
void SceneActivity::showFarmWar(const Value& team, Seconds untilBattle) {
    captionWar(allianceWarGroup_, kFarmWar, team["farmName"].asText(), untilBattle,
               [this] { countingCompleteHandler(); });
    if (*allianceWarStartTime_ >= 0) return;
    // Added after captionWar, which empties the group. Being in the same group, the status goes
    // together with the caption when the countdown completes.
    allianceWarGroup_
        ->addText(_("alliance_mineWar_status"), {},
                  {.size = 12, .color = LibUI::greenColor, .shadow = kBlack})
        ->place(Anchor::CenterRight, 122, 13);
}

// The level is checked here, so a player at 20 gets the alert and no request is sent; from 21 on,
// the server decides whether the war has begun.
void SceneActivity::askMineWar() {
    if (model.getUser()["level"].asInt() < kMineWarLevel) {
        libUI.newAlert(_("mineWar_need_lv21"));
    } else {
        model.get(protocol::C_MWARS_START, this, &SceneActivity::Listener1826);
    }
}

void SceneActivity::Listener1826(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    if (event.value["isStart"].asInt() == 1) {
        libScene.changeInterface(this, navigator.sceneMineWar());
    } else {
        libUI.newAlert(_("mineWar_not_start"));
    }
}

// An unknown start refuses silently, because there is no time to tell the player about. An offset
// of 0 or less lets the player in; a positive one shows the message instead.
bool SceneActivity::isOpen(std::optional<Seconds> startTime, std::string_view notYetKey) {
    if (!startTime) return false;
    if (*startTime <= 0) return true;
    libUI.newAlert(_(notYetKey));
    return false;
}

}  // namespace kingdoms
