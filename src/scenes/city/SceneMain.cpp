/*
 * Lays out the city as a scrollable map of building tiles with fixed controls over it, such as the
 * menu, chat, build queue and magic bar. If the model already holds the user, init goes straight
 * to layOutCity; otherwise it asks the server and goes on in getUserComplete, which sends a player
 * still without a user object to SceneNewbie. A tap on a tile opens SceneBuilding, which comes
 * back through a new SceneMain after an upgrade. Chat events and a timer keep the controls current
 * once the layout stands.
 */
#include "scenes/city/SceneMain.h"

#include <fmt/core.h>

#include "runtime/LibLogin.h"
#include "runtime/LibSocket.h"
#include "runtime/LibStore.h"
#include "scenes/city/BottomMenu.h"
#include "scenes/city/CityHallUI.h"
#include "scenes/city/SceneBuilding.h"
#include "scenes/city/SceneNewbie.h"
#include "scenes/city/SceneSeason.h"
#include "scenes/city/WindowQueue.h"
#include "scenes/city/cityGuides.h"
#include "scenes/city/entry/SceneBind.h"

namespace kingdoms {
namespace {

constexpr Size kCitySize{1440, 320};
/// A building stands this far right of its tile's middle, and so do its labels.
constexpr double kLabelShift = 20;
constexpr double kMagicLineLength = 419;

constexpr Millis kRecountInterval = 10'000;
constexpr Millis kChatFadeTime = 3000;

constexpr int kHeroesTab = 1;
constexpr int kResearchTab = 4;

/// Guests above this level are urged to bind their account.
constexpr int kHighestGuestLevel = 20;
constexpr int kBindGuide = 44;

std::string fraction(const Value& part, const Value& whole) {
    return part.asText("0") + "/" + whole.asText("0");
}

}  // namespace

void SceneMain::init() {
    client.libLogin.listenForApplicationEvent();
    cityContainer_ = ui->addGroup();
    cityContainer_->addImage(
        "image/city/bg.jpg",
        {.point = Anchor::TopLeft, .width = kCitySize.width, .height = kCitySize.height});
    sc = libUI.scrollableContainer(cityContainer_);
    addSideBars();

    if (model.getUserObject().isPresent()) {
        layOutCity();
    } else {
        requestUser();
    }
}

void SceneMain::requestUser() {
    // The listener is in place before the request goes out, so the event cannot be missed.
    listen(events::kGetUserComplete, &SceneMain::getUserComplete);
    client.libSocket.send(protocol::C_USER_OBJ);
    // Runs beside the user request and may be answered before or after the layout; its handler
    // just fills the model.
    model.get(protocol::C_GET_CONSUME_STATICS, this, &SceneMain::Listener236);
    waitFor(protocol::S_USER_OBJ);
}

void SceneMain::getUserComplete(const Event& event) {
    stopListening(event);
    if (model.getUserObject().isPresent()) {
        layOutCity();
    } else {
        libScene.changeInterface(this, libScene.build<SceneNewbie>());
    }
}

void SceneMain::Listener236(const ReplyEvent& event) {
    stopListening(event);
    // An error or an empty list keeps the old entries, as the clearing comes after this test.
    if (exception.throw_(event) || event.value["payInfos"].empty()) return;
    model.consume_statics.clear();
    for (const Value& row : event.value["payInfos"].items()) {
        model.consume_statics.push_back({row["id"].asInt(), row["number"].asInt(), row["price"].asNumber()});
    }
}

void SceneMain::layOutCity() {
    model.refreshBuildingQueue();
    // In the table's order, whatever the server's, so that nearer buildings cover farther ones.
    const Value::Array buildings = model.getUserObject()["userBuildings"].items();
    for (const data::BuildingType& type : tables.buildingTypes) {
        // Owned types that the table does not know draw nothing, and two rows of one type both get
        // a tile.
        for (const Value& owned : buildings) {
            if (owned["typeId"].asInt() == type.id) addBuilding(type, owned);
        }
    }
    // Whatever the buildings: a city of none that the table knows would never file or send a receipt.
    client.libStore.init();

    topGroup = libComponent.topFunction(this);
    ui->add<BottomMenu>(*this, cityGuides::gearTabAt(model.tutorialStep()));
    addMagicLineAndChat();
    addBuildButton();
    if (showNews && model.getUserExtend()["isNewGuide"].asInt() == 1) showNewsPage();
    showGuides();
}

// The tile's callback keeps a reference to the type, so that row must outlive the screen, and its
// own copy of the building value.
void SceneMain::addBuilding(const data::BuildingType& type, const Value& building) {
    ImageButton* tile = libUI.newImageButton({
        .parent = cityContainer_,
        .x = type.x,
        .y = type.y,
        .point = Anchor::TopLeft,
        .imgPath = fmt::format("image/city/tile_{}.png", type.id),
        .rowCount = 2,
        .name = fmt::format("building{}", type.id),
        .onRelease =
            [this, &type, building](const TouchEvent& touch) {
                openBuilding(type, building, touch.point);
                return true;
            },
    });
    addNamePlates(type, building, tile->boundsInParent());
    addStatus(type.id);

    // Set from outside before init, and matched here: the effect plays once over the upgraded
    // building and then removes itself.
    if (type.id == upgradeBuildingId) {
        libUI.spritePlay({.parent = tile,
                          .y = -30,
                          .imgPath = "image/city/upgradeEffect.png",
                          .columns = 4,
                          .rows = 3,
                          .loop = 1,
                          .remove = true});
    }
}

// The city hall carries two plates: the player's name 40 above the tile's bottom edge and the
// building's name 15 above it. Other buildings have the second alone.
void SceneMain::addNamePlates(const data::BuildingType& type, const Value& building, const Rect& area) {
    const double labelX = area.center().x + kLabelShift;
    if (type.id == data::BUILDING_CITYHALL) {
        gameKit.namePlate({.parent = cityContainer_,
                           .x = labelX,
                           .y = area.bottom() - 40,
                           .text = model.getUser()["name"],
                           .size = 12,
                           .textColor = LibUI::goldColor});
    }
    gameKit.namePlate({.parent = cityContainer_,
                       .x = labelX,
                       .y = area.bottom() - 15,
                       .text = _("city_building_name", {{"name", type.name}, {"level", building["level"]}}),
                       .size = 11});
}

void SceneMain::openBuilding(const data::BuildingType& type, const Value& building, Point tapped) {
    // The tap comes in screen coordinates; the scroll view turns it into a point on the map, which
    // holds however far the city is scrolled.
    const Point inCity = sc->toMap(tapped);
    libScene.changeInterface(
        this, libScene.build<SceneBuilding>(type, building),
        {.location = {.sourceView = data::SCENE_MAIN, .sourceX = inCity.x, .sourceY = inCity.y}});
}

// Places are given in map coordinates because the buttons and labels hang on cityContainer_ and
// move with the city. Types without a case get no extras.
void SceneMain::addStatus(int typeId) {
    switch (typeId) {
        case data::BUILDING_CITYHALL:
            addStatusButton("taxes", {147, 67}, [this] { libScene.open<CityHallUI>(); });
            addCountdown(data::COOLDOWN_LEVY, {122, 77});
            break;
        case data::BUILDING_TRIALS_I:
            libUI.newLabel(
                {.parent = cityContainer_,
                 .x = 55,
                 .y = 150,
                 .text = fraction(model.getUserObject()["trainingHeroNum"], model.getUser()["maxTraining"]),
                 .size = 12,
                 .font = Font::Bold,
                 .textColor = LibUI::goldColor,
                 .shadowColor = kBlack,
                 .align = Align::Left});
            addStatusButton("training", {34, 155},
                            [this] { libScene.changeInterface(this, navigator.sceneHero(kHeroesTab)); });
            break;
        case data::BUILDING_ACADEMY:
            addStatusButton("research", {290, 65},
                            [this] { libScene.changeInterface(this, navigator.sceneHero(kResearchTab)); });
            addCountdown(data::COOLDOWN_RESEARCH, {265, 75});
            break;
        default: break;
    }
}

void SceneMain::addStatusButton(const std::string& kind, Point at, Action open) {
    libUI.newImageButton({
        .parent = cityContainer_,
        .x = at.x,
        .y = at.y,
        .imgPath = "image/city/status_" + kind + ".png",
        .name = "status_" + kind,
        .onRelease =
            [open = std::move(open)] {
                open();
                return true;  // not also the building beneath
            },
    });
}

void SceneMain::addCountdown(int cooldownKind, Point at) {
    const auto cooldown = model.getCooldownTime(cooldownKind);
    if (!cooldown || cooldown->getDiffTime() <= 0) return;
    libComponent.timerLabel({.parent = cityContainer_,
                             .x = at.x,
                             .y = at.y,
                             .timestamp = cooldown->getDiffTime(),
                             .fontSize = 12,
                             .textColor = cooldown->getColor(),
                             .hideImg = true,
                             .bg = true,
                             .hidden = true});
}

void SceneMain::addBuildButton() {
    buildBt_ = libUI.newImageButton({
        .parent = ui,
        .x = 31,
        .y = 85,
        .point = Anchor::TopLeft,
        .imgPath = "image/city/buildBt.png",
        .size = 12,
        .font = Font::Bold,
        .textColor = LibUI::goldColor,
        .offset = 14,
        .name = "buildButton",
        .onRelease =
            [this] {
                libUI.openWindow<WindowQueue>();
                return true;
            },
    });
    // Gives the button a text without waiting for the timer, which runs every 10 seconds.
    refreshBuildBt();
    buildTimer_ = every(kRecountInterval, [this] { recountBuildQueue(); });

    constexpr Millis kBlinkInterval = 100;
    constexpr int kBlinks = 10;
    // Ten steps of 100 ms switch between 0.3 and 1, starting with 0.3. The number of steps must
    // stay even, or the button would be left half faded.
    if (upgradeBuildingId)
        every(
            kBlinkInterval, [this] { buildBt_->setAlpha(buildBt_->alpha() < 1 ? 1 : 0.3); }, kBlinks);
}

void SceneMain::refreshBuildBt() {
    const Value user = model.getUserObject();
    if (buildBt_) buildBt_->setText(fraction(user["freeBuildQueue"], user["buildQueueNumber"]));
}

void SceneMain::recountBuildQueue() {
    // Leaves the text alone without queue data or while the button is not on screen.
    if (!model.getUserObject()["buildQueueData"].isPresent() || !buildBt_ || !buildBt_->isDisplayed()) return;
    const Value::Array slots = model.buildSlots();
    // The time is read once, so that the slots are all judged by the same moment.
    const auto isBusy = [now = utils.getCurrTime()](const Value& slot) {
        return isBuildSlotRunning(slot, now);
    };
    buildBt_->setText(fraction(std::ranges::count_if(slots, isBusy), std::ssize(slots)));
}

void SceneMain::addMagicLineAndChat() {
    // Clamped to 0 to 100, so the bar cannot be negative or longer than its 419 units: 50 gives
    // 209.5, and 130 gives 419.
    const double magic = std::clamp(model.getUserObject()["systemVariable"]["magic"].asNumber(), 0.0, 100.0);
    ui->addImage("image/city/magicLine.png", {.x = 35, .y = 260, .point = Anchor::CenterLeft})
        ->setSize({magic / 100 * kMagicLineLength, 4});
    ui->addImage("image/city/magicDivide.png", {.x = 79, .y = 257});

    ui->addImage("image/city/chatBt.png", {.x = 21, .y = 250});
    // A separate square of 40 by 40 takes the taps for the chat picture and keeps them from the
    // city beneath.
    Shape* chatArea = ui->addRect({0, 225, 40, 40}, {});
    chatArea->setName("chatButton");
    chatArea->swallowTouches();
    chatArea->onTap([this](const TouchEvent& /*tap*/) {
        libScene.changeInterface(this, navigator.sceneChat());
        return true;
    });
    listen(events::kUpdateChat, &SceneMain::updateChat);
}

void SceneMain::updateChat(const Event& /*event*/) {
    // A chat event can arrive while this screen is not displayed; it then changes nothing.
    if (!ui || !ui->isDisplayed()) return;
    removeNode(chat_);
    if (model.chats.empty()) return;
    const ChatLine& newest = model.chats.back();
    // Tags go before wrapping, as they would count as width. Just the first line is shown, with
    // "..." if the text needs more.
    const std::vector<std::string> lines = Utils::wrappedText2(Utils::removeTags(newest.text), 280, 12);
    if (lines.empty()) return;

    chat_ = ui->addGroup(kContentCenter.x, 235);
    Label* label =
        libUI.newLabel({.parent = chat_,
                        .text = fmt::format(" {}{} ", lines.front(), lines.size() > 1 ? "..." : ""),
                        .size = 12,
                        .font = Font::Bold,
                        .textColor = newest.color,
                        .bounds = {0, 0, 310, 20}});
    label->place(Anchor::Center, 0, 0);
    // Made after the label, because it takes its size from it, and therefore sent to the back so
    // as not to cover the text.
    libUI
        .newImage({.parent = chat_,
                   .width = label->width(),
                   .height = label->height() + 2,
                   .imgPath = "image/city/chatBg.png",
                   .cuts = {4, 27, 4, 15}})
        ->toBack();
    // The InExpo curve keeps the line almost opaque for most of the 3 seconds and fades it near
    // the end; then the group is removed.
    chat_->tween({.time = kChatFadeTime, .alpha = 0, .easing = Easing::InExpo, .onComplete = [this] {
                      removeNode(chat_);
                  }});
}

void SceneMain::showNewsPage() {
    // The season window opens from the page's callback, not together with the page.
    libComponent.popweb(this, _("sys_offical_url"), [this] { libUI.openWindow<SceneSeason>(); });
}

void SceneMain::showGuides() {
    // Tutorial and marker are asked in turn, and both may yield a guide. The marker can come from
    // an upgrade in SceneBuilding or from a guide in the city hall.
    if (const auto sequence = cityGuides::takeForTutorial(model.tutorialStep(), model.newbie, tables))
        showGuide(*sequence);
    if (const auto sequence = cityGuides::takeForMarker(model.newbie)) showGuide(*sequence);

    const auto& account = client.libLogin.loginUser;
    // The account may be absent, hence the first test. A guest at level 20 sees nothing, one at 21
    // is guided to SceneBind.
    if (account && account->isGuest() && model.getUser()["level"].asInt() > kHighestGuestLevel) {
        showGuide(kBindGuide, [this] { libScene.open<SceneBind>(); });
    }
}

}  // namespace kingdoms
