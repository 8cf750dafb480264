/*
 * Builds the bar over a screen: the order countdown, the mobility button, the amounts of gold,
 * silver and exploit, and a column of shortcuts. Everything is made once, in the constructor, from
 * the user's data at that time. Afterwards the gold and the mobility are renewed in place, and two
 * marks wait for a server reply before they can show. When the order cooldown has been finished
 * early, the whole bar is replaced by a new one.
 */
#include "ui/kit/TopBar.h"

#include "ui/Screen.h"

namespace kingdoms {
namespace {

constexpr double kRowY = 15;
constexpr double kColumnX = 461;
constexpr double kColumnTop = 50;
constexpr double kColumnPitch = 36;
constexpr const char* kAmountPlate = "image/dialog/resBg.png";

constexpr int kSystemMailTab = 3;
constexpr int kWheelLevel = 10;
/// The activity hub is advertised in this season, to players above this level.
constexpr int kActivitySeason = 2;
constexpr int kActivityLevel = 20;

}  // namespace

TopBar::TopBar(Stage& onStage, Screen& screen)
    : Group(onStage), Services(screen.client), Toolkit(screen.client), screen_(screen) {
    setName("topBar");
    addOrderCountdown();
    addMobility();
    addResources();
    addShortcuts();
}

// `iconLabel_` is the gold figure, made in addResources(), so this can run only after that.
void TopBar::updateGold() {
    iconLabel_->setText(model.getUser()["goldCoin"]);
}

// Makes a new bar instead of changing this one, since the countdown is laid out only during
// construction.
void TopBar::rebuild() {
    // The screen's `topGroup` is renewed only if it pointed to this bar; a screen that holds
    // something else there keeps it.
    const bool kept = screen_.topGroup == this;
    removeSelf();
    TopBar* replacement = libComponent.topFunction(&screen_);
    if (kept) screen_.topGroup = replacement;
}

void TopBar::addOrderCountdown() {
    const auto order = model.getCooldownTime(data::COOLDOWN_ORDER);
    // Without an order cooldown, or with one that has run out, the bar has no countdown group at
    // all.
    if (!order || order->getDiffTime() <= 0) return;

    Group* cooldown = addGroup();
    cooldown->addImage("image/city/timeBg.png", {.x = 46, .y = kRowY, .point = Anchor::CenterLeft});
    // The cooldown is looked up again at the press, as it may have changed since the bar was
    // built.
    libComponent.smallQuickButton({.parent = cooldown, .x = 124, .y = kRowY, .onRelease = [this] {
                                       // The flow calls back only while the screen stands, and the bar is
                                       // rebuilt only while it is still displayed.
                                       libComponent.quickFinish(&screen_,
                                                                model.getCooldownTime(data::COOLDOWN_ORDER),
                                                                [bar = Weak<TopBar>(this)] {
                                                                    if (bar && bar->isDisplayed())
                                                                        bar->rebuild();
                                                                });
                                   }});
    // `hidden` takes away only the figures, so the handler hides the whole group, with its plate
    // and its button.
    libComponent.timerLabel({.parent = cooldown,
                             .x = 57,
                             .y = 7,
                             .timestamp = order->getDiffTime(),
                             .fontSize = 12,
                             .textColor = order->getColor(),
                             .hideImg = true,
                             .hidden = true,
                             .completeHandler = [cooldown] { cooldown->setVisible(false); }});
}

void TopBar::addMobility() {
    banner_ = libUI.newImageButton({.parent = this,
                                    .x = 30,
                                    .y = 28,
                                    .imgPath = "image/city/bannerBt.png",
                                    .size = 12,
                                    .textColor = LibUI::goldColor,
                                    .offset = 16,
                                    .name = "mobilityButton",
                                    .onRelease = [this] { confirmMobility(); }});
    // The button is made without a text. The same method fills it here and after a purchase.
    showMobility();
}

void TopBar::addResources() {
    const Value user = model.getUser();
    addImage("image/city/funTopBg.png", {.x = kContentWidth, .point = Anchor::TopRight});

    Group* pay = libUI.newImageButton({.parent = this,
                                       .x = 170,
                                       .y = kRowY,
                                       .imgPath = "image/city/payBt.png",
                                       .name = "payButton",
                                       .onRelease = [this] { libUI.popUpTip(kTopUpClosed); }});
    libUI.spritePlay(
        {.parent = pay, .imgPath = "image/city/payBtShade.png", .columns = 6, .time = 200, .pause = 4000});
    // Added after the shade animation, so that the plus stays on top of it.
    pay->addImage("image/city/plus.jpg", {.x = 10, .y = 8});

    addImage(kAmountPlate, {.x = 188, .y = 5, .point = Anchor::TopLeft});
    // Kept in a member, because updateGold() writes to it again after a purchase.
    iconLabel_ = libUI.newLabel(
        {.parent = this, .x = 193, .y = 8, .size = 12, .textColor = kWhite, .align = Align::Left});
    updateGold();

    // Neither this bar nor the exploit label below is kept: both show the amounts from when the
    // bar was built, until rebuild() makes a new one.
    libComponent.silverBar({.parent = this, .x = 272, .y = 4, .user = user});
    libComponent.iconLabel({.parent = this,
                            .x = 378,
                            .y = 4,
                            .frame = icon::kExploit,
                            .bgImgPath = kAmountPlate,
                            .text = user["exploit"],
                            .textColor = kWhite,
                            .offset = 2});
}

// Adds the buttons from top to bottom. The marks of mail and lobby start hidden and are settled by
// replies; those of activity and wheel are settled at once from the user's data.
void TopBar::addShortcuts() {
    const Value user = model.getUser();
    const int level = user["level"].asInt();

    addShortcut("systemButton", "image/city/sysBt.png", 0, [this] { navigator.openWindowSys(&screen_); });

    Group* mail = addShortcut("mailButton", "image/city/mailBt.png", 1,
                              [this] { changeTo(navigator.sceneMailList(kSystemMailTab), /*hidden=*/true); });
    mailMark_ = addMark(mail, "mailMark", false);
    // Asked only once `mailMark_` is set, as the listener writes to it. The lobby's request
    // further down keeps the same order.
    model.get(protocol::C_MAIL_CHECKNEW, this, &TopBar::Listener1716);

    Group* activity = addShortcut("activityButton", "image/city/activityBt.png", 2,
                                  [this] { changeTo(navigator.sceneActivity()); });
    const int season = model.getUserObject()["systemVariable"]["season"].asInt();
    // All three conditions must hold: in season 2 a player of level 21 with a country other than 0
    // gets the mark, one of level 20 does not.
    addMark(activity, "activityMark",
            season == kActivitySeason && user["country"].toNumber() != 0.0 && level > kActivityLevel);

    Group* lobby = addShortcut("lobbyButton", "image/city/groupBt.png", 3,
                               [this] { changeTo(navigator.sceneTeamJoin()); });
    lobbyMark_ = addMark(lobby, "lobbyMark", false);
    model.get(protocol::C_BATTLE_UPDATA_LIST, this, &TopBar::Listener420);

    Group* wheel = addShortcut("wheelButton", "image/city/turnplateBt.png", 4,
                               [this] { changeTo(navigator.sceneTurntable()); });
    // The button is made at any level and only hidden below level 10. It stands in the last row,
    // so hiding it leaves no gap in the column.
    wheel->setVisible(level >= kWheelLevel);
    const Value extend = model.getUserExtend();
    // One turn of either sort is enough: 0 remaining and 1 free show the mark.
    addMark(wheel, "wheelMark",
            extend["turntableRemainingTimes"].asNumber() + extend["turntableFreeTimes"].asNumber() > 0);
}

// `row` counts from 0 and sets the height: row 0 stands at 50, row 1 at 86 and row 4 at 194.
ImageButton* TopBar::addShortcut(const std::string& name, const char* picture, int row, Action open) {
    return libUI.newImageButton({.parent = this,
                                 .x = kColumnX,
                                 .y = kColumnTop + row * kColumnPitch,
                                 .imgPath = picture,
                                 .name = name,
                                 .onRelease = [open = std::move(open)] {
                                     open();
                                     return true;
                                 }});
}

// The mark is made even when it is not to be seen, so that a listener can show it later without
// building anything.
Node* TopBar::addMark(Group* button, const std::string& name, bool shown) {
    Sprite* mark = libUI.spritePlay({.parent = button,
                                     .x = -12,
                                     .y = -10,
                                     .imgPath = "image/city/exclamation.png",
                                     .columns = 2,
                                     .name = name});
    mark->setVisible(shown);
    return mark;
}

// The shortcuts that lead to another scene all leave through here; the system button opens a
// window over the screen instead.
void TopBar::changeTo(SceneBase* next, bool hidden) {
    client.initMusic();
    libScene.changeInterface(&screen_, next, {.hidden = hidden});
}

// A purchase changes the mobility and the gold alike, so the callback draws both again from the
// user object.
void TopBar::confirmMobility() {
    libComponent.buyMobility(this, "user_buy_mobility_confirm", [this] {
        showMobility();
        updateGold();
    });
}

void TopBar::showMobility() {
    const Value user = model.getUser();
    // An amount that is missing reads as 0, so the button shows "0/0" rather than a bare slash.
    banner_->setText(user["currMobility"].asText("0") + "/" + user["maxMobility"].asText("0"));
}

void TopBar::Listener1716(const ReplyEvent& event) {
    // Stops listening before the reply is checked, so that a refused one ends the wait too. The
    // mark then stays hidden.
    stage().bus().unlisten(event.name, *this);
    if (exception.throw_(event)) return;
    mailMark_->setVisible(event.value["newMail"].toNumber() == 1.0);
}

void TopBar::Listener420(const ReplyEvent& event) {
    stage().bus().unlisten(event.name, *this);
    // Here `ret` itself is the answer: 0 shows the mark and any other value hides it, without
    // passing through `exception` as the mail reply does.
    lobbyMark_->setVisible(event.value["ret"].toNumber() == 0.0);
}

}  // namespace kingdoms
